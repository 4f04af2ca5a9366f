#include "platform/render/gles/FullScreenTriangle.h"

const char* const FullScreenTriangle::kVertexSource = R"(#version 300 es
out vec2 vNdc;
void main() {
  vNdc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// GL ES draws only with a vertex array bound, even one without attributes.
FullScreenTriangle::FullScreenTriangle() { glGenVertexArrays(1, &vertexArray_); }

FullScreenTriangle::~FullScreenTriangle() { glDeleteVertexArrays(1, &vertexArray_); }

void FullScreenTriangle::Draw() const {
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}
