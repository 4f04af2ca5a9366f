/*
 * Draws particles as camera-facing squares in one instanced call. Draw turns the frame's particles
 * into an instance list, dropping those that would not show, uploads it and lets the vertex shader
 * spread one shared square along the camera's right and up axes. The constructor records the
 * buffer layout in the vertex array once, so Draw only has to refill the instance buffer. The
 * frame must have a camera whenever a particle is left to draw.
 */
#include "platform/render/gles/ParticlePass.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace {

const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreAndSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec4 vColor;
void main() {
  vec3 position = aCentreAndSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreAndSize.w;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

const char* const kFragmentSource = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Two triangles sharing the diagonal from (-0.5,-0.5) to (0.5,0.5). The square has side 1, so a
// particle's size is its full width, not its radius.
constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

// Particles keep their colour for most of their lives and fade over the last part: the opacity a
// particle keeps of its colour's at that point of its life (0 born, 1 dead).
float LifeOpacity(float lifeUsed) {
  // At 0.8 of its life a particle is halfway through the fade: (0.8 - 0.6) / 0.4 = 0.5, leaving
  // half its opacity. Up to 0.6 the clamp keeps it whole.
  constexpr float kFadeFrom = 0.6f;
  return 1.0f - std::clamp((lifeUsed - kFadeFrom) / (1.0f - kFadeFrom), 0.0f, 1.0f);
}

}  // namespace

ParticlePass::ParticlePass()
    : program_("particles", kVertexSource, kFragmentSource),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraRight_(program_.Uniform("uCameraRight")),
      cameraUp_(program_.Uniform("uCameraUp")) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &corners_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offsetof(Instance, centreAndSize)));
  // A divisor of 1 moves to the next element once per particle; attribute 0 keeps the default of 0
  // and steps through the corners at each vertex.
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                        reinterpret_cast<const void*>(offsetof(Instance, color)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &instances_);
}

void ParticlePass::Draw(const FrameDescription& frame, const glm::mat4& projection) {
  if (frame.particles.empty()) return;
  instanceData_.clear();
  for (const ParticleDraw& particle : frame.particles) {
    glm::vec4 color = particle.color;
    color.a *= LifeOpacity(particle.lifeUsed);
    if (color.a > 0.0f && particle.size > 0.0f)
      instanceData_.push_back({glm::vec4(particle.position, particle.size), color});
  }
  if (instanceData_.empty()) return;

  const glm::mat4& view = frame.camera->view;
  // The rows of the view's turn are the camera's axes in the world.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  // glm indexes the column first, so holding the second index at 1 walks along a row.
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(projection * view));
  glUniform3fv(cameraRight_, 1, glm::value_ptr(right));
  glUniform3fv(cameraUp_, 1, glm::value_ptr(up));
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // The vertex array refers to the buffer by name, so giving it new storage of another size each
  // frame leaves the attribute setup valid.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(Instance)), instanceData_.data(),
               GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Particles are tested against the depth already in the target but write none, so one
  // see-through square cannot cut away another drawn after it. Writing is switched back on after
  // the draw.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instanceData_.size()));
  glDepthMask(GL_TRUE);
}
