/*
 * Draws the sky from the view's rotation alone, so moving the camera does not shift it.
 */
#include "platform/render/gles/SkyPass.h"

void SkyPass::Draw(const CameraView& camera, const glm::mat4& projection) {
  const glm::mat4 turn(glm::mat3(camera.view));
  glEnable(GL_DEPTH_TEST);
  // At the far plane the sky ties with a depth cleared to 1, which GL_LESS would reject.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  screen_.DrawSky(glm::inverse(projection * turn), camera.skyTopColor, camera.skyHorizonColor);
  glDepthMask(GL_TRUE);
}
