#pragma once
// The particles in flight as squares turned to face the camera and shaped in the fragment shader
// (plain squares, soft puffs, stars, fluttering confetti, glows), fading out over the last part of
// their lives. They are tested against the scene's depth but hide nothing themselves. Everything is
// one instanced draw, and one more for the glows, which add light instead of covering.
#include "platform/render/FrameDescription.h"
#include "platform/render/gles/ShaderProgram.h"

#include <cstddef>
#include <vector>

class ParticlePass {
public:
  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  // Into the bound target, with depth; the frame has a camera.
  void Draw(const FrameDescription& frame, const glm::mat4& projection);

private:
  struct Instance {
    glm::vec4 centreAndSize;
    glm::vec4 color;
    glm::vec2 angleAndShape;
  };

  // Points the instance attributes at the instances from `first` on.
  void PointInstancesFrom(std::size_t first);

  ShaderProgram program_;
  GLint viewProjection_, cameraRight_, cameraUp_, cameraPosition_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GLuint instances_ = 0;
  std::vector<Instance> instanceData_;
};
