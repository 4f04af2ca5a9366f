#pragma once
// The blob shadows of a frame, shaded where they fall: the mesh shader darkens every surface that lies
// below a shadow's object and near it across the ground. No shadow map is needed and the patch finds
// the ground at any height (a jump, a slope) because the receiving surface itself asks.
#include "platform/render/FrameDescription.h"
#include "platform/render/gles/ShaderProgram.h"

#include <array>
#include <vector>

class BlobShadows {
public:
  // Beyond this many, the ones farthest from the camera are left out.
  static constexpr std::size_t kMaxShadows = 8;

  // GLSL for the fragment shader: `float BlobShadowLight(vec3 worldPosition)`, 1 where no shadow
  // falls and less under one.
  static const char* const kShaderSource;

  // The shadows to shade: all of them, or the kMaxShadows nearest `viewer`.
  static std::vector<ShadowDraw> Nearest(const std::vector<ShadowDraw>& shadows, glm::vec3 viewer);

  explicit BlobShadows(const ShaderProgram& program);
  // Sets the shadows' uniforms on the program, which is in use.
  void Set(const std::vector<ShadowDraw>& shadows, glm::vec3 viewer) const;

private:
  GLint count_;
  GLint casters_;
  GLint strengths_;
};
