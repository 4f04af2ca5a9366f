#pragma once
// One triangle that covers the whole target, and the one program the passes that shade every pixel
// share: the sky (a gradient by the direction each pixel looks in) and the fade (a flat colour). One
// program instead of one a pass: a driver that compiles shaders in software keeps the compiler's
// state for each program for the life of the context.
#include "platform/render/gles/ShaderProgram.h"

#include <glm/glm.hpp>

class FullScreenTriangle {
public:
  FullScreenTriangle();
  ~FullScreenTriangle();
  FullScreenTriangle(const FullScreenTriangle&) = delete;
  FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

  // The sky: the horizon colour at and below the horizon, blending into the top colour towards the
  // zenith. `inverseViewProjection` is of the camera's turn alone (rays from the origin).
  void DrawSky(const glm::mat4& inverseViewProjection, glm::vec3 topColor, glm::vec3 horizonColor) const;
  void DrawFlat(glm::vec4 colour) const;

private:
  void Draw() const;

  ShaderProgram program_;
  GLint flat_, colour_, inverseViewProjection_, topColor_, horizonColor_;
  GLuint vertexArray_ = 0;
};
