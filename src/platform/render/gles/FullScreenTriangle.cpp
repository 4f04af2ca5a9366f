/*
 * Shades every pixel of the bound target with a single oversized triangle whose corners the vertex
 * shader derives from gl_VertexID, so there is no vertex buffer. DrawSky and DrawFlat each select
 * the shared program, set uFlat and the uniforms their branch reads, then go through Draw.
 * Uniforms keep their values between calls, so both must set uFlat each time. Depth and blend
 * state are left as the caller set them.
 */
#include "platform/render/gles/FullScreenTriangle.h"

#include "platform/render/gles/DrawCalls.h"

#include <glm/gtc/type_ptr.hpp>

namespace {

// The corners are placed by their index; vNdc is the pixel's position from -1 to 1 each way.
const char* const kVertexSource = R"(#version 300 es
out vec2 vNdc;
void main() {
  vNdc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The exponent 0.55 lifts the top colour quickly off the horizon: a ray with y 0.25 already takes
// about 47% of it.
const char* const kFragmentSource = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform bool uFlat;
uniform vec4 uColour;
uniform mat4 uInverseViewProjection;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
out vec4 fragColor;
void main() {
  if (uFlat) {
    fragColor = uColour;
    return;
  }
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 ray = normalize(far.xyz / far.w);
  float up = clamp(ray.y, 0.0, 1.0);
  fragColor = vec4(mix(uHorizonColor, uTopColor, pow(up, 0.55)), 1.0);
}
)";

}  // namespace

FullScreenTriangle::FullScreenTriangle()
    : program_("full-screen", kVertexSource, kFragmentSource),
      flat_(program_.Uniform("uFlat")),
      colour_(program_.Uniform("uColour")),
      inverseViewProjection_(program_.Uniform("uInverseViewProjection")),
      topColor_(program_.Uniform("uTopColor")),
      horizonColor_(program_.Uniform("uHorizonColor")) {
  // GL ES draws only with a vertex array bound, even one without attributes.
  glGenVertexArrays(1, &vertexArray_);
}

FullScreenTriangle::~FullScreenTriangle() { glDeleteVertexArrays(1, &vertexArray_); }

void FullScreenTriangle::DrawSky(const glm::mat4& inverseViewProjection, glm::vec3 topColor,
                                 glm::vec3 horizonColor) const {
  program_.Use();
  glUniform1i(flat_, 0);
  glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverseViewProjection));
  glUniform3fv(topColor_, 1, glm::value_ptr(topColor));
  glUniform3fv(horizonColor_, 1, glm::value_ptr(horizonColor));
  Draw();
}

void FullScreenTriangle::DrawFlat(glm::vec4 colour) const {
  program_.Use();
  glUniform1i(flat_, 1);
  glUniform4fv(colour_, 1, glm::value_ptr(colour));
  Draw();
}

void FullScreenTriangle::Draw() const {
  glBindVertexArray(vertexArray_);
  // Corners (-1,-1), (3,-1) and (-1,3) enclose the whole -1 to 1 square, and clipping drops the
  // rest.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  DrawCalls::Count();
}
