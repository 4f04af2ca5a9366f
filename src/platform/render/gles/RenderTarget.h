#pragma once
// A picture of our own that frames are drawn into when they go to no window: colour and depth the
// size of the screen. An offscreen surface keeps the size it was made with; this follows the screen.
#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

class RenderTarget {
public:
  RenderTarget();
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Binds it for drawing, grown or shrunk to `size` pixels first (its content is then lost).
  void Bind(glm::ivec2 size);
  // Its pixels as red, green, blue, alpha bytes, rows from the bottom.
  std::vector<std::uint8_t> ReadPixels() const;

private:
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
};
