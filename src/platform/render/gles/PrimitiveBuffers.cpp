#include "platform/render/gles/PrimitiveBuffers.h"

#include "platform/render/gles/PrimitiveGeometry.h"

#include <cstddef>

namespace {

constexpr PrimitiveMesh kAllShapes[] = {PrimitiveMesh::Box,     PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                        PrimitiveMesh::Capsule, PrimitiveMesh::Cone,   PrimitiveMesh::Plane};

}  // namespace

PrimitiveBuffers::PrimitiveBuffers() {
  static_assert(std::size(kAllShapes) == kShapes, "a buffer for every shape");
  for (const PrimitiveMesh mesh : kAllShapes) {
    const PrimitiveGeometry geometry = PrimitiveGeometry::Build(mesh);
    Shape& shape = shapes_[static_cast<std::size_t>(mesh)];
    glGenVertexArrays(1, &shape.vertexArray);
    glGenBuffers(1, &shape.vertices);
    glGenBuffers(1, &shape.indices);
    glBindVertexArray(shape.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, shape.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(PrimitiveVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shape.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveVertex),
                          reinterpret_cast<const void*>(offsetof(PrimitiveVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(PrimitiveVertex),
                          reinterpret_cast<const void*>(offsetof(PrimitiveVertex, normal)));
    shape.indexCount = static_cast<GLsizei>(geometry.indices.size());
  }
  glBindVertexArray(0);
}

PrimitiveBuffers::~PrimitiveBuffers() {
  for (Shape& shape : shapes_) {
    glDeleteVertexArrays(1, &shape.vertexArray);
    glDeleteBuffers(1, &shape.vertices);
    glDeleteBuffers(1, &shape.indices);
  }
}

void PrimitiveBuffers::Draw(PrimitiveMesh mesh) const {
  const Shape& shape = shapes_[static_cast<std::size_t>(mesh)];
  glBindVertexArray(shape.vertexArray);
  glDrawElements(GL_TRIANGLES, shape.indexCount, GL_UNSIGNED_SHORT, nullptr);
}
