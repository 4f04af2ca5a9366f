#pragma once
// The OpenGL ES 3.0 back end: each frame it draws the sky (or the camera's solid colour), the lit
// primitive meshes with their blob shadows, the particles, the UI on its canvases and the screen
// fader's overlay into a picture the size of the screen, then puts that picture on the window.
// Screenshots read the picture of the last frame.
//
// Made and used on the thread whose GL ES 3.0 context is current. The screen size is the UI system's,
// which the window keeps up to date.
#include "platform/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <vector>

class Engine;

class GlesRenderer final : public Renderer {
public:
  // Texts are set in the first font file of the list that can be read.
  GlesRenderer(Engine& engine, const std::vector<std::filesystem::path>& fontFiles);
  ~GlesRenderer() override;

  // The game's font: in the assets folder (where the build puts it), else where the system keeps it.
  static std::vector<std::filesystem::path> FontFiles(const std::filesystem::path& assetsFolder);

  void Draw(const FrameDescription& frame) override;
  bool Screenshot(const std::string& path) override;

private:
  struct Passes;

  Engine& engine_;
  std::unique_ptr<Passes> passes_;
  bool drawn_ = false;
};
