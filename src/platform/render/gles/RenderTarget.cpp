/*
 * Draws go to a framebuffer with one colour and one depth renderbuffer, whose storage Bind remakes
 * when the size changes. ReadPixels copies the colour back, sized by the size_ that Bind last
 * stored, so Bind has to come first.
 */
#include "platform/render/gles/RenderTarget.h"

#include <spdlog/spdlog.h>

RenderTarget::RenderTarget() {
  glGenFramebuffers(1, &framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glGenRenderbuffers(1, &depth_);
}

RenderTarget::~RenderTarget() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Bind(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  // size_ starts at 0 x 0, so the first real size makes the storage.
  if (size != size_) {
    size_ = size;
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    // A failure is logged only when the size changes; Bind still sets the viewport and returns
    // normally.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      spdlog::error("The frame picture of {} x {} pixels could not be made", size.x, size.y);
  }
  glViewport(0, 0, size.x, size.y);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Only the read binding goes back to 0; the draw binding stays as it was.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return pixels;
}
