#include "platform/render/gles/MeshPass.h"

#include "platform/render/MeshBounds.h"
#include "platform/render/gles/DrawCalls.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aWorld;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aBaseColor;
layout(location = 10) in vec3 aEmission;
layout(location = 11) in vec2 aFinish;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
flat out vec4 vBaseColor;
flat out vec3 vEmission;
flat out vec2 vFinish;
void main() {
  vec4 world = aWorld * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = aNormalMatrix * aNormal;
  vBaseColor = aBaseColor;
  vEmission = aEmission;
  vFinish = aFinish;
  gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vBaseColor;
flat in vec3 vEmission;
flat in vec2 vFinish;  // rim, gloss
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;      // times its intensity; black without a light
uniform vec3 uAmbient;         // from the sky
uniform vec3 uGroundAmbient;   // from the ground
uniform vec3 uSpotPosition;
uniform vec3 uSpotDirection;   // the way the lamp shines
uniform vec3 uSpotColor;       // times its intensity; black without a lamp
uniform vec3 uSpotCone;        // cosines of the outer and inner half angles, and the range
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
)";

// The sun and the lamp light what faces them; the sky and the ground fill in what faces them. Round
// a character's outline the sky's light wraps in from behind (the rim), and where the sun's light
// would bounce into the eye a painted surface shines.
const char* const kFragmentMain = R"(
vec3 SpotLightAt(vec3 normal) {
  vec3 toLamp = uSpotPosition - vWorldPosition;
  float distanceToLamp = length(toLamp);
  vec3 towardsLamp = toLamp / max(distanceToLamp, 1e-4);
  float cone = smoothstep(uSpotCone.x, uSpotCone.y, dot(-towardsLamp, uSpotDirection));
  float falloff = 1.0 / (1.0 + (distanceToLamp / uSpotCone.z) * (distanceToLamp / uSpotCone.z));
  return uSpotColor * cone * falloff * max(dot(normal, towardsLamp), 0.0);
}

void main() {
  vec3 normal = normalize(vNormal);
  vec3 towardsEye = normalize(uCameraPosition - vWorldPosition);
  float diffuse = max(dot(normal, uLightDirection), 0.0);
  vec3 ambient = mix(uGroundAmbient, uAmbient, 0.5 + 0.5 * normal.y);
  vec3 lit = vBaseColor.rgb * (ambient + uLightColor * diffuse + SpotLightAt(normal));
  float facing = max(dot(normal, towardsEye), 0.0);
  lit += vFinish.x * pow(1.0 - facing, 3.0) * (uAmbient + 0.35 * uLightColor);
  float shine = pow(max(dot(normal, normalize(uLightDirection + towardsEye)), 0.0), 48.0);
  lit += vFinish.y * 0.45 * shine * step(0.0, dot(normal, uLightDirection)) * uLightColor;
  lit *= BlobShadowLight(vWorldPosition);
  float fog = smoothstep(uFogRange.x, uFogRange.y, distance(vWorldPosition, uCameraPosition));
  fragColor = vec4(mix(lit + vEmission, uFogColor, fog), vBaseColor.a);
}
)";

std::string FragmentSource() { return std::string(kFragmentHead) + BlobShadows::kShaderSource + kFragmentMain; }

// A round shape whose radius on screen is below this many pixels is drawn at coarse detail: its
// outline then strays from the full one's by under a pixel.
constexpr float kCoarseBelowPixels = 24.0f;

// Fog begins and thickens at these fractions of the camera's far distance.
constexpr float kFogStart = 0.15f;
constexpr float kFogEnd = 0.6f;

}  // namespace

MeshPass::MeshPass()
    : program_("mesh", kVertexSource, FragmentSource().c_str()),
      shadows_(program_),
      viewProjectionUniform_(program_.Uniform("uViewProjection")),
      lightDirection_(program_.Uniform("uLightDirection")),
      lightColor_(program_.Uniform("uLightColor")),
      ambient_(program_.Uniform("uAmbient")),
      groundAmbient_(program_.Uniform("uGroundAmbient")),
      spotPosition_(program_.Uniform("uSpotPosition")),
      spotDirection_(program_.Uniform("uSpotDirection")),
      spotColor_(program_.Uniform("uSpotColor")),
      spotCone_(program_.Uniform("uSpotCone")),
      cameraPosition_(program_.Uniform("uCameraPosition")),
      fogColor_(program_.Uniform("uFogColor")),
      fogRange_(program_.Uniform("uFogRange")) {}

void MeshPass::DrawOpaque(const FrameDescription& frame, const glm::mat4& projection, float screenHeight) {
  const CameraView& camera = *frame.camera;
  program_.Use();
  viewProjection_ = projection * camera.view;
  // A unit at view depth 1 spans this many pixels.
  pixelsPerUnit_ = projection[1][1] * 0.5f * screenHeight;
  glUniformMatrix4fv(viewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  const glm::vec3 towardsLight = frame.light ? -glm::normalize(frame.light->direction) : glm::vec3(0.0f, 1.0f, 0.0f);
  const glm::vec3 lightColor = frame.light ? frame.light->color * frame.light->intensity : glm::vec3(0.0f);
  glUniform3fv(lightDirection_, 1, glm::value_ptr(towardsLight));
  glUniform3fv(lightColor_, 1, glm::value_ptr(lightColor));
  glUniform3fv(ambient_, 1, glm::value_ptr(frame.ambient));
  glUniform3fv(groundAmbient_, 1, glm::value_ptr(frame.groundAmbient));
  SetSpotLight(frame.spot);
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(camera.position));
  const glm::vec3 fog = camera.clear == CameraClear::Sky ? camera.skyHorizonColor : camera.backgroundColor;
  glUniform3fv(fogColor_, 1, glm::value_ptr(fog));
  glUniform2f(fogRange_, kFogStart * camera.farClip, kFogEnd * camera.farClip);
  shadows_.Set(frame.shadows, camera.position);

  // What the camera cannot see is left out. Opaque meshes go by shape, handedness and detail, one
  // draw call each, in the scene's order within each: only meshes in one place cover each other by
  // their order, and those are of one shape. See-through ones follow, farthest first.
  const ViewFrustum frustum(viewProjection_);
  instances_.clear();
  batches_.clear();
  opaque_.clear();
  transparent_.clear();
  for (const MeshDraw& mesh : frame.meshes) {
    const std::optional<Shown> shown = Show(mesh, frustum, camera.position);
    if (!shown) continue;
    if (mesh.material.baseColor.a < 1.0f)
      transparent_.push_back(*shown);
    else
      opaque_.push_back(*shown);
  }
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const Shown& a, const Shown& b) { return a.Kind() < b.Kind(); });
  for (const Shown& shown : opaque_) Add(shown, 0);
  opaqueBatches_ = batches_.size();
  std::stable_sort(transparent_.begin(), transparent_.end(),
                   [](const Shown& a, const Shown& b) { return a.distance > b.distance; });
  for (const Shown& shown : transparent_) Add(shown, opaqueBatches_);
  shapes_.SetInstances(instances_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (std::size_t i = 0; i < opaqueBatches_; ++i) DrawBatch(batches_[i]);
}

void MeshPass::DrawSeeThrough() {
  if (opaqueBatches_ == batches_.size()) return;
  program_.Use();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (std::size_t i = opaqueBatches_; i < batches_.size(); ++i) DrawBatch(batches_[i]);
  glDepthMask(GL_TRUE);
}

std::optional<MeshPass::Shown> MeshPass::Show(const MeshDraw& mesh, const ViewFrustum& frustum,
                                              glm::vec3 viewer) const {
  const glm::mat3 linear(mesh.world);
  const float determinant = glm::determinant(linear);
  // Scaled to nothing on some axis: nothing to see, and no normals to work out.
  if (std::abs(determinant) < 1e-12f) return std::nullopt;
  if (!frustum.MayShow(MeshBounds::OfShape(mesh.mesh, mesh.world))) return std::nullopt;
  // The view turns our +Z-forward world into GL's -Z-forward view space, a mirror: outward faces come
  // out clockwise on screen. A mirrored object mirrors them back.
  const glm::vec3 offset = glm::vec3(mesh.world[3]) - viewer;
  return Shown{&mesh, determinant <= 0.0f, DetailOf(mesh), glm::dot(offset, offset)};
}

void MeshPass::Add(const Shown& shown, std::size_t firstOfItsKind) {
  const MeshDraw& mesh = *shown.mesh;
  instances_.push_back({mesh.world,
                        glm::transpose(glm::inverse(glm::mat3(mesh.world))),
                        mesh.material.baseColor,
                        mesh.material.emission,
                        {mesh.material.rim, mesh.material.gloss}});
  if (batches_.size() > firstOfItsKind && batches_.back().mesh == mesh.mesh &&
      batches_.back().mirrored == shown.mirrored && batches_.back().detail == shown.detail)
    ++batches_.back().count;
  else
    batches_.push_back({mesh.mesh, shown.mirrored, shown.detail, instances_.size() - 1, 1});
}

void MeshPass::SetSpotLight(const std::optional<SpotLightDraw>& spot) const {
  const SpotLightDraw lamp = spot.value_or(SpotLightDraw{});
  const glm::vec3 color = spot ? lamp.color * lamp.intensity : glm::vec3(0.0f);
  const float outer = std::cos(glm::radians(lamp.outerAngle));
  // A cone with no soft edge still needs the inner cosine above the outer one.
  const float inner = std::max(std::cos(glm::radians(lamp.innerAngle)), outer + 1e-4f);
  glUniform3fv(spotPosition_, 1, glm::value_ptr(lamp.position));
  glUniform3fv(spotDirection_, 1, glm::value_ptr(glm::normalize(lamp.direction)));
  glUniform3fv(spotColor_, 1, glm::value_ptr(color));
  glUniform3f(spotCone_, outer, inner, std::max(lamp.range, 1e-3f));
}

PrimitiveDetail MeshPass::DetailOf(const MeshDraw& mesh) const {
  if (!PrimitiveGeometry::IsRound(mesh.mesh)) return PrimitiveDetail::Full;
  // Round shapes have radius 0.5 across their axis: the largest scale gives the widest round.
  const float radius = 0.5f * std::max({glm::length(glm::vec3(mesh.world[0])), glm::length(glm::vec3(mesh.world[1])),
                                        glm::length(glm::vec3(mesh.world[2]))});
  const float depth = (viewProjection_ * mesh.world[3]).w;
  // Around or behind the camera a shape may fill the screen.
  if (depth <= radius) return PrimitiveDetail::Full;
  return radius / depth * pixelsPerUnit_ < kCoarseBelowPixels ? PrimitiveDetail::Coarse : PrimitiveDetail::Full;
}

void MeshPass::DrawBatch(const Batch& batch) const {
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  shapes_.Draw(batch.mesh, batch.detail, batch.first, batch.count);
  DrawCalls::Count();
}
