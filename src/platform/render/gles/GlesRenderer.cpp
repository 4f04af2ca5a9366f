#include "platform/render/gles/GlesRenderer.h"

#include "platform/object/Engine.h"
#include "platform/render/gles/FadePass.h"
#include "platform/render/gles/FontFace.h"
#include "platform/render/gles/MeshPass.h"
#include "platform/render/gles/ParticlePass.h"
#include "platform/render/gles/RenderTarget.h"
#include "platform/render/gles/ScreenshotPng.h"
#include "platform/render/gles/SkyPass.h"
#include "platform/render/gles/UiPass.h"
#include "platform/tween/ScreenFader.h"
#include "platform/ui/UiSystem.h"

#include <spdlog/spdlog.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

struct GlesRenderer::Passes {
  explicit Passes(const std::vector<std::filesystem::path>& fontFiles)
      : font(FontFace::LoadFirst(fontFiles)), ui(font.get()) {}

  std::unique_ptr<FontFace> font;
  RenderTarget target;
  SkyPass sky;
  MeshPass meshes;
  ParticlePass particles;
  UiPass ui;
  FadePass fade;
};

GlesRenderer::GlesRenderer(Engine& engine, const std::vector<std::filesystem::path>& fontFiles) : engine_(engine) {
  const Clock::time_point start = Clock::now();
  passes_ = std::make_unique<Passes>(fontFiles);
  spdlog::debug("Renderer ready (font read, shaders built) in {:.1f} ms", MillisecondsSince(start));
}

GlesRenderer::~GlesRenderer() = default;

std::vector<std::filesystem::path> GlesRenderer::FontFiles(const std::filesystem::path& assetsFolder) {
  return {assetsFolder / "fonts" / "DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

void GlesRenderer::Draw(const FrameDescription& frame) {
  const Clock::time_point start = Clock::now();
  UiSystem& ui = UiSystem::Of(engine_);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(ui.ScreenSize())), glm::ivec2(1));
  passes_->target.Bind(size);
  glDepthMask(GL_TRUE);
  const glm::vec3 clear =
      frame.camera && frame.camera->clear == CameraClear::SolidColor ? frame.camera->backgroundColor : glm::vec3(0.0f);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (frame.camera) {
    const glm::mat4 projection = frame.camera->Projection(static_cast<float>(size.x) / static_cast<float>(size.y));
    if (frame.camera->clear == CameraClear::Sky) passes_->sky.Draw(*frame.camera, projection);
    passes_->meshes.Draw(frame, projection);
    passes_->particles.Draw(frame, projection);
  }
  passes_->ui.Draw(ui.DrawOrder(), glm::vec2(size));
  const ScreenFader& fader = engine_.Facility<ScreenFader>();
  passes_->fade.Draw(fader.Colour(), fader.Opacity());
  passes_->target.Present();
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
  const glm::ivec2 size = passes_->target.Size();
  return WriteScreenshotPng(path, size.x, size.y, passes_->target.ReadPixels());
}
