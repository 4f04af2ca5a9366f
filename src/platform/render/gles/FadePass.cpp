/*
 * Blends one flat colour over the bound target, with depth testing and culling off so that neither
 * can drop a pixel.
 */
#include "platform/render/gles/FadePass.h"

#include <algorithm>

void FadePass::Draw(glm::vec3 colour, float opacity) {
  if (opacity <= 0.0f) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  screen_.DrawFlat(glm::vec4(colour, std::min(opacity, 1.0f)));
}
