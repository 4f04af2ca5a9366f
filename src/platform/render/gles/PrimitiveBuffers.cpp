/*
 * Uploads the triangles of each primitive into a vertex array of its own, then draws runs of one
 * shared instance buffer with them. The constructor turns the instance attributes on but does not
 * point them at data; Draw does that on each call, because where a run starts is part of the
 * pointer. SetInstances has to fill the buffer before a Draw that reads it. Construction, drawing
 * and destruction all make GL calls, so they need the context current.
 */
#include "platform/render/gles/PrimitiveBuffers.h"

#include "platform/render/gles/PrimitiveGeometry.h"

#include <cstddef>
#include <utility>

namespace {

// The order here is free, since ShapeOf indexes by the enum's own value. Those values must stay
// below kShapes, or full-detail slots would run into the coarse ones.
constexpr PrimitiveMesh kAllShapes[] = {PrimitiveMesh::Box,     PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                        PrimitiveMesh::Capsule, PrimitiveMesh::Cone,   PrimitiveMesh::Plane};

// Each instance attribute: its location, its size in floats and where it lies in a MeshInstance.
// Matrices take one location per column.
struct InstanceAttribute {
  GLuint location;
  GLint size;
  std::size_t offset;
};

// Locations 0 and 1 belong to the vertex itself, so these begin at 2. The third column of `world`
// lies 2 * 16 = 32 bytes in and is read at location 4.
constexpr InstanceAttribute kInstanceAttributes[] = {
    {2, 4, offsetof(MeshInstance, world)},
    {3, 4, offsetof(MeshInstance, world) + sizeof(glm::vec4)},
    {4, 4, offsetof(MeshInstance, world) + 2 * sizeof(glm::vec4)},
    {5, 4, offsetof(MeshInstance, world) + 3 * sizeof(glm::vec4)},
    {6, 3, offsetof(MeshInstance, normalMatrix)},
    {7, 3, offsetof(MeshInstance, normalMatrix) + sizeof(glm::vec3)},
    {8, 3, offsetof(MeshInstance, normalMatrix) + 2 * sizeof(glm::vec3)},
    {9, 4, offsetof(MeshInstance, baseColor)},
    {10, 3, offsetof(MeshInstance, emission)},
    {11, 2, offsetof(MeshInstance, finish)},
};

// 16 + 9 + 4 + 3 + 2 = 34 floats, or 136 bytes. Padding, or a field added without updating the
// table above, stops the build here.
static_assert(sizeof(MeshInstance) == 34 * sizeof(float), "the instance attributes read packed floats");

}  // namespace

PrimitiveBuffers::PrimitiveBuffers() {
  static_assert(std::size(kAllShapes) == kShapes, "a buffer for every shape");
  for (const PrimitiveDetail detail : {PrimitiveDetail::Full, PrimitiveDetail::Coarse})
    for (const PrimitiveMesh mesh : kAllShapes) {
      if (detail == PrimitiveDetail::Coarse && !PrimitiveGeometry::IsRound(mesh)) continue;
      Build(mesh, detail);
    }
  // Unbound so that a later bind of an element buffer cannot change the last shape's vertex array.
  glBindVertexArray(0);
  glGenBuffers(1, &instances_);
}

void PrimitiveBuffers::Build(PrimitiveMesh mesh, PrimitiveDetail detail) {
  const PrimitiveGeometry geometry = PrimitiveGeometry::Build(mesh, detail);
  Shape& shape = ShapeOf(mesh, detail);
  glGenVertexArrays(1, &shape.vertexArray);
  glGenBuffers(1, &shape.vertices);
  glGenBuffers(1, &shape.indices);
  glBindVertexArray(shape.vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(PrimitiveVertex)),
               geometry.vertices.data(), GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it must be made while that array is bound.
  // GL_ARRAY_BUFFER is not remembered that way: glVertexAttribPointer captures it for each
  // attribute.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveVertex),
                        reinterpret_cast<const void*>(offsetof(PrimitiveVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveVertex),
                        reinterpret_cast<const void*>(offsetof(PrimitiveVertex, normal)));
  for (const InstanceAttribute& attribute : kInstanceAttributes) {
    glEnableVertexAttribArray(attribute.location);
    // Divisor 1 moves the attribute on once per instance instead of once per vertex. The vertex
    // array keeps it, so Draw need not set it again.
    glVertexAttribDivisor(attribute.location, 1);
  }
  shape.indexCount = static_cast<GLsizei>(geometry.indices.size());
}

PrimitiveBuffers::~PrimitiveBuffers() {
  for (Shape& shape : shapes_) {
    // The coarse places of the box and the plane were never built.
    if (shape.vertexArray == 0) continue;
    glDeleteVertexArrays(1, &shape.vertexArray);
    glDeleteBuffers(1, &shape.vertices);
    glDeleteBuffers(1, &shape.indices);
  }
  glDeleteBuffers(1, &instances_);
}

void PrimitiveBuffers::SetInstances(const std::vector<MeshInstance>& instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Replaces the whole store, so the buffer may grow or shrink from one call to the next.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data(),
               GL_STREAM_DRAW);
}

const PrimitiveBuffers::Shape& PrimitiveBuffers::ShapeOf(PrimitiveMesh mesh, PrimitiveDetail detail) const {
  // The box and the plane have one detail.
  const bool coarse = detail == PrimitiveDetail::Coarse && PrimitiveGeometry::IsRound(mesh);
  // Coarse shapes lie kShapes places further on: a round mesh of value 1 is at 1 in full and at 1
  // + 6 = 7 coarse.
  return shapes_[static_cast<std::size_t>(mesh) + (coarse ? kShapes : 0)];
}

PrimitiveBuffers::Shape& PrimitiveBuffers::ShapeOf(PrimitiveMesh mesh, PrimitiveDetail detail) {
  return const_cast<Shape&>(std::as_const(*this).ShapeOf(mesh, detail));
}

void PrimitiveBuffers::Draw(PrimitiveMesh mesh, PrimitiveDetail detail, std::size_t first, std::size_t count) const {
  const Shape& shape = ShapeOf(mesh, detail);
  glBindVertexArray(shape.vertexArray);
  // GL ES 3.0 has no first instance to draw from: the attributes start at it instead.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // With `first` 10, `world` is read from byte 10 * 136 = 1360 and `baseColor`, 100 bytes into an
  // instance, from 1460.
  for (const InstanceAttribute& attribute : kInstanceAttributes)
    glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(first * sizeof(MeshInstance) + attribute.offset));
  glDrawElementsInstanced(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}
