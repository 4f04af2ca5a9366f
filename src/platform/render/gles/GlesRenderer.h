#pragma once
// The OpenGL ES 3.0 back end: each frame it draws the sky (or the camera's solid colour), the lit
// primitive meshes with their blob shadows, the particles, the UI on its canvases and the screen
// fader's overlay, into the window's own framebuffer or into a picture of our own the size of the
// screen. A window's framebuffer follows the window, and a picture of our own there would cost its
// colour and depth memory and a copy every frame; an offscreen surface keeps the size it was made
// with, so offscreen frames go to our picture. Screenshots read where the frame went, so they must
// follow a draw before the window's buffers are swapped: once shown, its picture is undefined.
//
// Made and used on the thread whose GL ES 3.0 context is current. The screen size is the UI system's,
// which the window keeps up to date.
#include "platform/files/AssetFiles.h"
#include "platform/render/Renderer.h"

#include <glm/glm.hpp>

#include <filesystem>
#include <memory>
#include <vector>

class Engine;
class RenderTarget;

class GlesRenderer final : public Renderer {
public:
  enum class FrameTarget { Window, OwnPicture };

  // Where the UI's two faces may be: each is read from the first file of its list that holds a font.
  struct FontFiles {
    std::vector<std::filesystem::path> text;
    std::vector<std::filesystem::path> display;
  };

  GlesRenderer(Engine& engine, const FontFiles& fonts, FrameTarget target = FrameTarget::OwnPicture);
  ~GlesRenderer() override;

  // The game's two faces, packaged with it: the text face and the display face of titles and buttons.
  static FontFiles GameFonts(const AssetFiles& assets);

  void Draw(const FrameDescription& frame) override;
  bool Screenshot(const std::string& path) override;
  // The draw calls of the last frame drawn.
  int LastDrawCalls() const { return drawCalls_; }

private:
  struct Passes;

  Engine& engine_;
  std::unique_ptr<Passes> passes_;
  std::unique_ptr<RenderTarget> picture_;  // none: into the window's framebuffer
  bool drawn_ = false;
  int drawCalls_ = 0;
  glm::ivec2 size_{0};  // of the last frame drawn
};
