#pragma once
// The particles in flight as small squares turned to face the camera, fading out over the last part
// of their lives. They are tested against the scene's depth but hide nothing themselves.
#include "platform/render/FrameDescription.h"
#include "platform/render/gles/ShaderProgram.h"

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
  };

  ShaderProgram program_;
  GLint viewProjection_, cameraRight_, cameraUp_;
  GLuint vertexArray_ = 0;
  GLuint corners_ = 0;
  GLuint instances_ = 0;
  std::vector<Instance> instanceData_;
};
