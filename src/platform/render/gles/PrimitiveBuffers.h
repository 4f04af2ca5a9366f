#pragma once
// The primitive shapes in GL buffers, made once at both details (PrimitiveGeometry.h), and drawn as
// instances: one vertex array per shape and detail, with the position at attribute 0 and the normal
// at attribute 1, and the values of each instance (MeshInstance) read from one instance buffer shared
// by every shape, at attributes 2 to 11.
//
// Instances carry what differs from one mesh to the next so that drawing the next mesh changes no
// uniform: a software rasterizer keeps a copy of the whole shader state for every draw whose uniforms
// changed until the frame is on the screen, a cost per draw call on any driver.
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/gles/PrimitiveGeometry.h"

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include <array>
#include <cstddef>
#include <vector>

struct MeshInstance {
  glm::mat4 world{1.0f};         // attributes 2 to 5
  glm::mat3 normalMatrix{1.0f};  // 6 to 8
  glm::vec4 baseColor{1.0f};     // 9
  glm::vec3 emission{0.0f};      // 10
  glm::vec2 finish{0.0f};        // 11: the material's rim and gloss
};

class PrimitiveBuffers {
public:
  PrimitiveBuffers();
  ~PrimitiveBuffers();
  PrimitiveBuffers(const PrimitiveBuffers&) = delete;
  PrimitiveBuffers& operator=(const PrimitiveBuffers&) = delete;

  // The instances the draws read from, until replaced.
  void SetInstances(const std::vector<MeshInstance>& instances);
  // Draws the shape once for each of `count` instances from `first` on, in their order, with the
  // program and uniforms in use.
  void Draw(PrimitiveMesh mesh, PrimitiveDetail detail, std::size_t first, std::size_t count) const;

private:
  static constexpr std::size_t kShapes = 6;
  struct Shape {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };
  void Build(PrimitiveMesh mesh, PrimitiveDetail detail);
  const Shape& ShapeOf(PrimitiveMesh mesh, PrimitiveDetail detail) const;
  Shape& ShapeOf(PrimitiveMesh mesh, PrimitiveDetail detail);

  // Every shape at full detail, then the round ones coarse (the others' places stay empty).
  std::array<Shape, 2 * kShapes> shapes_{};
  GLuint instances_ = 0;
};
