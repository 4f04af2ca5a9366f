#pragma once
// The screen fader's colour laid over the finished picture at its opacity, UI included.
#include "platform/render/gles/FullScreenTriangle.h"

#include <glm/glm.hpp>

class FadePass {
public:
  explicit FadePass(const FullScreenTriangle& screen) : screen_(screen) {}
  // Into the bound target; nothing is drawn at opacity 0.
  void Draw(glm::vec3 colour, float opacity);

private:
  const FullScreenTriangle& screen_;
};
