/*
 * Draws a frame by running the passes in a fixed order over one target: opaque meshes, sky,
 * see-through meshes, particles, UI, fade. Each pass blends over what the earlier ones left, so
 * the order is part of the picture. Draw records the size it used and that a frame exists, and
 * Screenshot relies on both to read the same target back.
 */
#include "platform/render/gles/GlesRenderer.h"

#include "platform/object/Engine.h"
#include "platform/render/gles/DrawCalls.h"
#include "platform/render/gles/FadePass.h"
#include "platform/render/gles/FontFace.h"
#include "platform/render/gles/FullScreenTriangle.h"
#include "platform/render/gles/MeshPass.h"
#include "platform/render/gles/ParticlePass.h"
#include "platform/render/gles/RenderTarget.h"
#include "platform/render/gles/ScreenshotPng.h"
#include "platform/render/gles/SkyPass.h"
#include "platform/render/gles/UiPass.h"
#include "platform/tween/ScreenFader.h"
#include "platform/ui/UiSystem.h"

#include <GLES3/gl3.h>
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// Members are built in the order they are declared, so the fonts must stay above ui and screen
// above sky and fade, which are handed them on construction. Destruction runs in reverse, so the
// users go first.
struct GlesRenderer::Passes {
  explicit Passes(const FontFiles& fonts)
      : textFont(FontFace::LoadFirst(fonts.text)),
        displayFont(FontFace::LoadFirst(fonts.display)),
        sky(screen),
        ui(textFont.get(), displayFont.get()),
        fade(screen) {}

  std::unique_ptr<FontFace> textFont;
  std::unique_ptr<FontFace> displayFont;
  FullScreenTriangle screen;
  SkyPass sky;
  MeshPass meshes;
  ParticlePass particles;
  UiPass ui;
  FadePass fade;
};

GlesRenderer::GlesRenderer(Engine& engine, const FontFiles& fonts, FrameTarget target) : engine_(engine) {
  const Clock::time_point start = Clock::now();
  passes_ = std::make_unique<Passes>(fonts);
  // A null picture_ is what sends Draw and Screenshot to the window's framebuffer.
  if (target == FrameTarget::OwnPicture) picture_ = std::make_unique<RenderTarget>();
  spdlog::debug("Renderer ready (font read, shaders built) in {:.1f} ms", MillisecondsSince(start));
}

GlesRenderer::~GlesRenderer() = default;

GlesRenderer::FontFiles GlesRenderer::GameFonts(const AssetFiles& assets) {
  return {.text = {assets.PathOf("fonts/DejaVuSans.ttf")}, .display = {assets.PathOf("fonts/Comfortaa-Bold.ttf")}};
}

void GlesRenderer::Draw(const FrameDescription& frame) {
  const Clock::time_point start = Clock::now();
  UiSystem& ui = UiSystem::Of(engine_);
  // At least 1 by 1, so an empty screen cannot make the aspect ratio below divide by zero.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(ui.ScreenSize())), glm::ivec2(1));
  size_ = size;
  if (picture_) {
    picture_->Bind(size);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
  }
  // glClear obeys the depth mask: with writes off, the last frame's depths would stay and hide new
  // meshes.
  glDepthMask(GL_TRUE);
  const glm::vec3 clear =
      frame.camera && frame.camera->clear == CameraClear::SolidColor ? frame.camera->backgroundColor : glm::vec3(0.0f);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (frame.camera) {
    const glm::mat4 projection = frame.camera->Projection(static_cast<float>(size.x) / static_cast<float>(size.y));
    passes_->meshes.DrawOpaque(frame, projection, static_cast<float>(size.y));
    // Drawn before the see-through meshes, which have to blend over the sky behind them.
    if (frame.camera->clear == CameraClear::Sky) passes_->sky.Draw(*frame.camera, projection);
    passes_->meshes.DrawSeeThrough();
    passes_->particles.Draw(frame, projection);
  }
  // Outside the camera branch, so the UI also shows without a camera, over black.
  passes_->ui.Draw(ui.DrawOrder(), glm::vec2(size));
  const ScreenFader& fader = engine_.Facility<ScreenFader>();
  // Last, so that the fade covers the UI too.
  passes_->fade.Draw(fader.Colour(), fader.Opacity());
  drawCalls_ = DrawCalls::Take();
  if (!drawn_) {
    // The start-up's last phase: GL works behind the calls, so the first frame is timed to its end.
    glFinish();
    spdlog::debug("First frame drawn in {:.1f} ms", MillisecondsSince(start));
  }
  drawn_ = true;
}

bool GlesRenderer::Screenshot(const std::string& path) {
  if (!drawn_) {
    spdlog::error("No frame has been drawn yet, so the screenshot '{}' was not written", path);
    return false;
  }
  if (picture_) return WriteScreenshotPng(path, size_.x, size_.y, picture_->ReadPixels());
  // Widened before multiplying, so the byte count is not worked out in int.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 4);
  // Packs rows without padding: under an alignment of 8, a row of 3 pixels would take 16 bytes
  // instead of 12 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return WriteScreenshotPng(path, size_.x, size_.y, pixels);
}
