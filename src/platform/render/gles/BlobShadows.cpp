/*
 * Darkens surfaces in the fragment shader: the GLSL multiplies together the light each caster
 * leaves, and Set feeds it the casters nearest the viewer through uniform locations looked up
 * once. The array length 8 in the GLSL must match kMaxShadows. Straight below a caster of strength
 * 0.5, the light is 0.5 at drop 0 and 0.85 from a drop of 8 on.
 */
#include "platform/render/gles/BlobShadows.h"

#include <algorithm>

// The patch spreads and pales as the ground falls away below the object, and surfaces a little above
// the object's base (its own feet) still take some of it, so the contact reads.
const char* const BlobShadows::kShaderSource = R"(
uniform int uShadowCount;
uniform vec4 uShadowCasters[8];  // the object's position, and the patch's radius
uniform float uShadowStrengths[8];

float BlobShadowLight(vec3 worldPosition) {
  float light = 1.0;
  for (int i = 0; i < uShadowCount; ++i) {
    vec3 caster = uShadowCasters[i].xyz;
    float drop = caster.y - worldPosition.y;
    if (drop < -0.1) continue;
    float radius = uShadowCasters[i].w * (1.0 + 0.1 * max(drop, 0.0));
    float across = length(worldPosition.xz - caster.xz);
    float area = 1.0 - smoothstep(0.2 * radius, radius, across);
    float fade = 1.0 - 0.7 * smoothstep(0.0, 8.0, drop);
    light *= 1.0 - uShadowStrengths[i] * area * fade;
  }
  return light;
}
)";

std::vector<ShadowDraw> BlobShadows::Nearest(const std::vector<ShadowDraw>& shadows, glm::vec3 viewer) {
  std::vector<ShadowDraw> nearest = shadows;
  if (nearest.size() <= kMaxShadows) return nearest;
  // Only the kept front needs ordering, as the rest is cut off; a list within the limit is
  // returned above in its own order.
  std::partial_sort(nearest.begin(), nearest.begin() + kMaxShadows, nearest.end(),
                    [viewer](const ShadowDraw& a, const ShadowDraw& b) {
                      const glm::vec3 toA = a.position - viewer;
                      const glm::vec3 toB = b.position - viewer;
                      // Squared distances sort the same as distances and need no square root.
                      return glm::dot(toA, toA) < glm::dot(toB, toB);
                    });
  nearest.resize(kMaxShadows);
  return nearest;
}

BlobShadows::BlobShadows(const ShaderProgram& program)
    : count_(program.Uniform("uShadowCount")),
      casters_(program.Uniform("uShadowCasters")),
      strengths_(program.Uniform("uShadowStrengths")) {}

void BlobShadows::Set(const std::vector<ShadowDraw>& shadows, glm::vec3 viewer) const {
  // Zero-filled at full length, because every slot is uploaded whatever the count.
  std::array<glm::vec4, kMaxShadows> casters{};
  std::array<float, kMaxShadows> strengths{};
  const std::vector<ShadowDraw> shown = Nearest(shadows, viewer);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // At radius 0 the edges of the shader's smoothstep would meet, which GLSL leaves undefined.
    casters[i] = glm::vec4(shown[i].position, std::max(shown[i].radius, 1e-3f));
    // Above 1 the light could turn negative, and below 0 the patch would brighten the ground.
    strengths[i] = std::clamp(shown[i].strength, 0.0f, 1.0f);
  }
  const auto count = static_cast<GLsizei>(shown.size());
  glUniform1i(count_, count);
  glUniform4fv(casters_, static_cast<GLsizei>(kMaxShadows), &casters[0].x);
  glUniform1fv(strengths_, static_cast<GLsizei>(kMaxShadows), strengths.data());
}
