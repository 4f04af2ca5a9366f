/*
 * Fits the engine with a renderer and sound device for the run's mode. The constructor opens the
 * window before the renderer that draws on it, and a failure of either leaves window_ empty, which
 * Ready reports as false. Sound is only installed there and opened later by AfterPresent.
 */
#include "app/Backends.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/object/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/GlWindow.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

Backends::Backends(Engine& engine, RunMode mode, const AssetFiles& assets) : engine_(engine), mode_(mode) {
  if (mode == RunMode::Headless) return;
  // The screen size set before the run began is the window's.
  const glm::ivec2 size(UiSystem::Of(engine).ScreenSize());
  window_ = GlWindow::Open(engine, {.size = size, .offscreen = mode == RunMode::Offscreen});
  if (!window_) return;
  RenderSystem& render = engine.Facility<RenderSystem>();
  try {
    const auto target =
        mode == RunMode::Window ? GlesRenderer::FrameTarget::Window : GlesRenderer::FrameTarget::OwnPicture;
    render.UseRenderer(std::make_unique<GlesRenderer>(engine, GlesRenderer::GameFonts(assets), target));
  } catch (const std::runtime_error& error) {
    spdlog::error("The renderer could not start: {}", error.what());
    // Emptying window_ makes Ready false and keeps the destructor from replacing a renderer that
    // was never installed.
    window_.reset();
    return;
  }
  // Offscreen, only screenshots are looked at: software rendering of every frame would make a
  // scripted run many times slower.
  render.SetDrawEveryFrame(mode == RunMode::Window);
  if (mode == RunMode::Window) {
    auto device = std::make_unique<SdlAudioDevice>();
    // The audio system owns the device; this plain pointer also marks that opening is still due.
    soundCard_ = device.get();
    engine.Facility<AudioSystem>().UseDevice(std::move(device));
  }
}

// Clearing the pointer whether or not opening worked limits this to one attempt.
void Backends::AfterPresent() {
  if (!soundCard_) return;
  if (!soundCard_->Open()) engine_.Facility<AudioSystem>().UseDevice(std::make_unique<NullAudioDevice>(engine_.Time()));
  soundCard_ = nullptr;
}

// The body runs before members are destroyed, so window_ is still alive here.
Backends::~Backends() {
  if (window_) engine_.Facility<RenderSystem>().UseRenderer(std::make_unique<NullRenderer>());
}
