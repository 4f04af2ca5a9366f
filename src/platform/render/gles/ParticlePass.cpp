/*
 * Draws the frame's particles as camera-facing squares, instanced from one buffer refilled on each
 * draw. Draw packs the visible particles into instanceData_, covering ones first and light-adding
 * ones after, so that one upload serves two draw calls with different blending. PointInstancesFrom
 * moves the attributes to the start of each group. The vertex shader turns and places the square,
 * and the fragment shader cuts the particle's shape out of it.
 */
#include "platform/render/gles/ParticlePass.h"

#include "platform/render/gles/DrawCalls.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstddef>

namespace {

// Shapes by number, as ParticleShape has them.
const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreAndSize;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aAngleAndShape;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec4 vColor;
out vec2 vUv;
flat out int vShape;
void main() {
  int shape = int(aAngleAndShape.y + 0.5);
  float angle = aAngleAndShape.x;
  vec2 local = aCorner;
  vColor = aColor;
  if (shape == 3) {
    // A strip of paper turning about its length as it spins: it narrows to an edge and widens again,
    // its back a shade darker.
    float flip = cos(angle * 1.7);
    local = vec2(aCorner.x * (0.2 + 0.8 * abs(flip)), aCorner.y * 0.55);
    vColor.rgb *= flip < 0.0 ? 0.72 : 1.0;
  }
  vec2 turned = vec2(cos(angle) * local.x - sin(angle) * local.y, sin(angle) * local.x + cos(angle) * local.y);
  vec3 centre = aCentreAndSize.xyz;
  // A glow sits on a lamp's surface: drawn a little toward the camera, the lamp does not cut it in half.
  if (shape == 4) centre += normalize(uCameraPosition - centre) * aCentreAndSize.w * 0.5;
  // A puff stands on the ground it rises from: lifted by its radius, its round rim stays above the
  // surface instead of being cut off straight where the square it is drawn on crosses the ground.
  if (shape == 1) centre.y += aCentreAndSize.w * 0.5;
  vec3 position = centre + (uCameraRight * turned.x + uCameraUp * turned.y) * aCentreAndSize.w;
  vUv = aCorner * 2.0;
  vShape = shape;
  gl_Position = uViewProjection * vec4(position, 1.0);
}
)";

// vUv runs from -1 to 1, so r is 1 where the shape touches the square's sides. Shape 2 is a star
// with five points, one of them straight up, whose rim swings between 0.42 and 1; fwidth keeps its
// edge about a pixel wide at any size. Shape 4 falls to about 37% at r 0.5, and its second factor
// brings it to nothing by r 1, where the exponential alone would leave a faint visible edge. Other
// shapes fill the whole square.
const char* const kFragmentSource = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
flat in int vShape;
out vec4 fragColor;
void main() {
  float r = length(vUv);
  float edge = max(fwidth(r), 0.02);
  vec4 color = vColor;
  if (vShape == 1) {
    // A puff: dense in the middle, thinning to nothing at its rim.
    color.a *= smoothstep(1.0, 0.25, r) * 0.85;
  } else if (vShape == 2) {
    float turn = atan(vUv.y, vUv.x);
    float point = pow(0.5 + 0.5 * cos(5.0 * turn - 1.5708), 3.0);
    float rim = mix(0.42, 1.0, point);
    color.a *= 1.0 - smoothstep(rim - edge, rim, r);
    color.rgb = mix(color.rgb, vec3(1.0), 0.7 * smoothstep(0.4, 0.0, r));
  } else if (vShape == 4) {
    color.a *= exp(-4.0 * r * r) * (1.0 - smoothstep(0.85, 1.0, r));
  }
  if (color.a <= 0.003) discard;
  fragColor = color;
}
)";

// Two triangles forming a square of side 1 about its centre, so a particle's size is its full
// width in world units.
constexpr float kCorners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};

// Particles keep their colour for most of their lives and fade over the last part: the opacity a
// particle keeps of its colour's at that point of its life (0 born, 1 dead).
float LifeOpacity(float lifeUsed) {
  // Full opacity up to 0.6 of the life, then a straight fall: at 0.8 it is 1 - 0.2 / 0.4 = 0.5.
  // The clamp keeps a life past 1 at zero.
  constexpr float kFadeFrom = 0.6f;
  return 1.0f - std::clamp((lifeUsed - kFadeFrom) / (1.0f - kFadeFrom), 0.0f, 1.0f);
}

// Decides which group a particle joins; the test on packed instances in Draw must pick out the
// same shapes.
bool Adds(ParticleShape shape) { return shape == ParticleShape::Glow; }

}  // namespace

ParticlePass::ParticlePass()
    : program_("particles", kVertexSource, kFragmentSource),
      viewProjection_(program_.Uniform("uViewProjection")),
      cameraRight_(program_.Uniform("uCameraRight")),
      cameraUp_(program_.Uniform("uCameraUp")),
      cameraPosition_(program_.Uniform("uCameraPosition")) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &corners_);
  glGenBuffers(1, &instances_);
  glBindVertexArray(vertexArray_);
  // glVertexAttribPointer remembers the buffer bound when it is called, so corners_ is bound for
  // attribute 0 and instances_ before the others are pointed.
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (GLuint attribute : {1u, 2u, 3u}) {
    glEnableVertexAttribArray(attribute);
    // Advances once per instance, so all six corners of a square read the same particle.
    glVertexAttribDivisor(attribute, 1);
  }
  PointInstancesFrom(0);
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &corners_);
  glDeleteBuffers(1, &instances_);
}

// GL ES 3.0 has no draw call that starts at a later instance, so the attributes are pointed at the
// group's first instance instead. Both vertexArray_ and instances_ must be bound.
void ParticlePass::PointInstancesFrom(std::size_t first) {
  const auto at = [first](std::size_t member) {
    // With a buffer bound, GL takes this pointer as a byte offset into it.
    return reinterpret_cast<const void*>(first * sizeof(Instance) + member);
  };
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, centreAndSize)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, color)));
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Instance), at(offsetof(Instance, angleAndShape)));
}

// The frame must have a camera; GlesRenderer::Draw checks that before calling.
void ParticlePass::Draw(const FrameDescription& frame, const glm::mat4& projection) {
  if (frame.particles.empty()) return;
  instanceData_.clear();
  // Those that cover first, then those that add light over them.
  for (const bool adding : {false, true})
    for (const ParticleDraw& particle : frame.particles) {
      // Two sweeps split the list while keeping the frame's order within each group; nothing is
      // sorted by distance.
      if (Adds(particle.shape) != adding) continue;
      glm::vec4 color = particle.color;
      color.a *= LifeOpacity(particle.lifeUsed);
      // Faded-out and sizeless particles are dropped here, which may leave nothing to draw.
      if (color.a > 0.0f && particle.size > 0.0f)
        instanceData_.push_back({glm::vec4(particle.position, particle.size), color,
                                 glm::vec2(particle.angle, static_cast<float>(particle.shape))});
    }
  if (instanceData_.empty()) return;
  const auto adds = [](const Instance& instance) {
    return instance.angleAndShape.y == static_cast<float>(ParticleShape::Glow);
  };
  // Also the number of covering instances: with 5 puffs and 3 glows it is 5, and the draws take 5
  // and then 3. Without glows, find_if returns the end and the second draw is skipped; with glows
  // alone it is 0 and the first is.
  const auto firstAdding =
      static_cast<std::size_t>(std::find_if(instanceData_.begin(), instanceData_.end(), adds) - instanceData_.begin());

  const glm::mat4& view = frame.camera->view;
  // The rows of the view's turn are the camera's axes in the world.
  const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
  // glm indexes by column first, so these three elements form the view's second row.
  const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(projection * view));
  glUniform3fv(cameraRight_, 1, glm::value_ptr(right));
  glUniform3fv(cameraUp_, 1, glm::value_ptr(up));
  glUniform3fv(cameraPosition_, 1, glm::value_ptr(frame.camera->position));
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Fresh storage each time fits any particle count and spares the driver waiting for draws still
  // reading the old data.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(Instance)), instanceData_.data(),
               GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  // Particles are hidden by nearer meshes but write no depth, or the clear parts of one square
  // would cut holes in those behind it.
  glDepthMask(GL_FALSE);
  // MeshPass leaves culling on, with a front face that depends on its last batch, which could drop
  // these squares.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBindVertexArray(vertexArray_);
  if (firstAdding > 0) {
    // The separate alpha factors keep an opaque target opaque: a + 1 * (1 - a) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PointInstancesFrom(0);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(firstAdding));
    DrawCalls::Count();
  }
  if (firstAdding < instanceData_.size()) {
    // Adds the colour weighted by its opacity and leaves the target's alpha alone. Sums do not
    // depend on order, so glows need no sorting among themselves.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    PointInstancesFrom(firstAdding);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(instanceData_.size() - firstAdding));
    DrawCalls::Count();
  }
  // Puts back the ordinary blend factors, so that later drawing does not inherit the adding ones.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_TRUE);
}
