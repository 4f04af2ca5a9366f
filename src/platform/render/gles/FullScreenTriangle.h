#pragma once
// One triangle that covers the whole target, for passes that shade every pixel (the sky, the fade).
// It needs no vertex data: the vertex shader places the corners by their index and hands the
// fragment shader `vNdc`, the pixel's position from -1 to 1 each way.
#include <GLES3/gl3.h>

class FullScreenTriangle {
public:
  static const char* const kVertexSource;

  FullScreenTriangle();
  ~FullScreenTriangle();
  FullScreenTriangle(const FullScreenTriangle&) = delete;
  FullScreenTriangle& operator=(const FullScreenTriangle&) = delete;

  // With the program and uniforms in use.
  void Draw() const;

private:
  GLuint vertexArray_ = 0;
};
