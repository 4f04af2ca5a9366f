#pragma once
// The picture a frame is drawn into before it goes to the screen: colour and depth the size of the
// screen. It outlasts the buffer swap, so a screenshot taken between frames reads the last frame.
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
  glm::ivec2 Size() const { return size_; }
  // Copies it onto the window's own framebuffer.
  void Present() const;
  // Its pixels as red, green, blue, alpha bytes, rows from the bottom.
  std::vector<std::uint8_t> ReadPixels() const;

private:
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
  glm::ivec2 size_{0};
};
