#pragma once
// The screen fader's colour laid over the finished picture at its opacity, UI included.
#include "platform/render/gles/FullScreenTriangle.h"
#include "platform/render/gles/ShaderProgram.h"

#include <glm/glm.hpp>

class FadePass {
public:
  FadePass();
  // Into the bound target; nothing is drawn at opacity 0.
  void Draw(glm::vec3 colour, float opacity);

private:
  ShaderProgram program_;
  FullScreenTriangle triangle_;
  GLint colour_;
};
