#pragma once
// An engine's frames drawn by the GL ES renderer into an offscreen window (SDL's offscreen video
// driver: EGL with Mesa's software renderer, no display needed), and its screenshots read back as
// pictures. Made after the engine and gone before it.
#include "platform/TempFolder.h"
#include "platform/object/Engine.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gles/GlesRenderer.h"
#include "platform/render/gles/Picture.h"
#include "platform/render/gles/TestFont.h"
#include "platform/window/GlWindow.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

class OffscreenDrawing {
public:
  OffscreenDrawing(Engine& engine, glm::ivec2 size)
      : render_(engine.Facility<RenderSystem>()), window_(GlWindow::Open(engine, {.size = size, .offscreen = true})) {
    if (window_)
      render_.UseRenderer(
          std::make_unique<GlesRenderer>(engine, GlesRenderer::GameFonts(AssetFiles(ProgramAssetsFolder()))));
  }
  ~OffscreenDrawing() {
    // The renderer's GL objects go while their context is still there.
    render_.UseRenderer(std::make_unique<NullRenderer>());
    window_.reset();
  }
  OffscreenDrawing(const OffscreenDrawing&) = delete;
  OffscreenDrawing& operator=(const OffscreenDrawing&) = delete;

  // False, with the reason in the log, when no GL ES 3.0 context could be had.
  bool Ready() const { return window_ != nullptr; }
  RenderSystem& Render() const { return render_; }
  // What the platform's loop does between frames: SDL's events go to the window.
  void HandOverEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) window_->Take(event);
  }
  std::string NextPath() { return folder_.File("shot-" + std::to_string(shots_++) + ".png"); }

  Picture Shoot() {
    const std::string path = NextPath();
    if (!render_.Screenshot(path)) ADD_FAILURE() << "expected the screenshot '" << path << "' written";
    return Picture::Read(path);
  }

private:
  RenderSystem& render_;
  std::unique_ptr<GlWindow> window_;
  TempFolder folder_;
  int shots_ = 0;
};
