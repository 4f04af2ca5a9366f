#include "platform/render/gles/MeshPass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uWorld;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
void main() {
  vec4 world = uWorld * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;      // times its intensity; black without a light
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
)";

const char* const kFragmentMain = R"(
void main() {
  vec3 normal = normalize(vNormal);
  float diffuse = max(dot(normal, uLightDirection), 0.0);
  vec3 lit = uBaseColor.rgb * (uAmbient + uLightColor * diffuse) * BlobShadowLight(vWorldPosition);
  float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorldPosition, uCameraPosition));
  fragColor = vec4(mix(lit + uEmission, uFogColor, fog), uBaseColor.a);
}
)";

std::string FragmentSource() { return std::string(kFragmentHead) + BlobShadows::kShaderSource + kFragmentMain; }

// Fog begins and thickens at these fractions of the camera's far distance.
constexpr float kFogStart = 0.15f;
constexpr float kFogEnd = 0.6f;

}  // namespace

MeshPass::MeshPass()
    : program_("mesh", kVertexSource, FragmentSource().c_str()),
      shadows_(program_),
      world_(program_.Uniform("uWorld")),
      normalMatrix_(program_.Uniform("uNormalMatrix")),
      viewProjection_(program_.Uniform("uViewProjection")),
      baseColor_(program_.Uniform("uBaseColor")),
      emission_(program_.Uniform("uEmission")),
      lightDirection_(program_.Uniform("uLightDirection")),
      lightColor_(program_.Uniform("uLightColor")),
      ambient_(program_.Uniform("uAmbient")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      fogColor_(program_.Uniform("uFogColor")),
      fogRange_(program_.Uniform("uFogRange")) {}

void MeshPass::Draw(const FrameDescription& frame, const glm::mat4& projection) {
  const CameraView& camera = *frame.camera;
  program_.Use();
  const glm::mat4 viewProjection = projection * camera.view;
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::vec3 towardsLight = frame.light ? -glm::normalize(frame.light->direction) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 lightColor = frame.light ? frame.light->color * frame.light->intensity : glm::vec3(0.0f);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(towardsLight));
  glUniform3fv(lightColor_, 1, glm::value_ptr(lightColor));
  glUniform3fv(ambient_, 1, glm::value_ptr(frame.ambient));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(camera.position));
  const glm::vec3 fog = camera.clear == CameraClear::Sky ? camera.skyHorizonColor : camera.backgroundColor;
  glUniform3fv(fogColor_, 1, glm::value_ptr(fog));
  glUniform2f(fogRange_, kFogStart * camera.farClip, kFogEnd * camera.farClip);
  shadows_.Set(frame.shadows, camera.position);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  transparent_.clear();
  for (const MeshDraw& mesh : frame.meshes) {
    if (mesh.material.baseColor.a < 1.0f) transparent_.push_back(&mesh);
    else DrawMesh(mesh);
  }
  if (transparent_.empty()) return;

  const auto distance = [&camera](const MeshDraw* mesh) {
    const glm::vec3 offset = glm::vec3(mesh->world[3]) - camera.position;
    return glm::dot(offset, offset);
  };
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [&](const MeshDraw* a, const MeshDraw* b) { return distance(a) > distance(b); });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const MeshDraw* mesh : transparent_) DrawMesh(*mesh);
  glDepthMask(GL_TRUE);
}

void MeshPass::DrawMesh(const MeshDraw& mesh) const {
  const glm::mat3 linear(mesh.world);
  const float determinant = glm::determinant(linear);
  // Scaled to nothing on some axis: nothing to see, and no normals to work out.
  if (std::abs(determinant) < 1e-12f) return;
  // The view turns our +Z-forward world into GL's -Z-forward view space, a mirror: outward faces come
  // out clockwise on screen. A mirrored object mirrors them back.
  glFrontFace(determinant > 0.0f ? GL_CW : GL_CCW);
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
  glUniformMatrix4fv(world_, 1, GL_FALSE, glm::value_ptr(mesh.world));
  glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
  glUniform4fv(baseColor_, 1, glm::value_ptr(mesh.material.baseColor));
  glUniform3fv(emission_, 1, glm::value_ptr(mesh.material.emission));
  shapes_.Draw(mesh.mesh);
}
