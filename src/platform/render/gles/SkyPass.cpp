#include "platform/render/gles/SkyPass.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

const char* const kFragmentSource = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;  // of the camera's turn alone: rays from the origin
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w);
  float up = clamp(ray.y, 0.0, 1.0);
  fragColor = vec4(mix(uHorizonColor, uTopColor, pow(up, 0.55)), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass()
    : program_("sky", FullScreenTriangle::kVertexSource, kFragmentSource),
      inverseViewProjection_(program_.Uniform("uInverseViewProjection")),
      topColor_(program_.Uniform("uTopColor")),
      horizonColor_(program_.Uniform("uHorizonColor")) {}

void SkyPass::Draw(const CameraView& camera, const glm::mat4& projection) {
  const glm::mat4 turn(glm::mat3(camera.view));
  const glm::mat4 inverse = glm::inverse(projection * turn);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  program_.Use();
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(topColor_, 1, glm::value_ptr(camera.skyTopColor));
  glUniform3fv(horizonColor_, 1, glm::value_ptr(camera.skyHorizonColor));
  triangle_.Draw();
  glDepthMask(GL_TRUE);
}
