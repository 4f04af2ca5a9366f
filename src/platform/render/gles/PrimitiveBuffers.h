#pragma once
// The primitive shapes in GL buffers, made once: one vertex array per shape, with the position at
// attribute 0 and the normal at attribute 1.
#include "platform/render/PrimitiveMesh.h"

#include <GLES3/gl3.h>

#include <array>

class PrimitiveBuffers {
public:
  PrimitiveBuffers();
  ~PrimitiveBuffers();
  PrimitiveBuffers(const PrimitiveBuffers&) = delete;
  PrimitiveBuffers& operator=(const PrimitiveBuffers&) = delete;

  // Draws the shape with the program and uniforms in use.
  void Draw(PrimitiveMesh mesh) const;

private:
  static constexpr std::size_t kShapes = 6;
  struct Shape {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
  };
  std::array<Shape, kShapes> shapes_{};
};
