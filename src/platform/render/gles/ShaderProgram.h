#pragma once
// A linked GL ES program from a vertex and a fragment shader written in `#version 300 es`. A shader
// that does not compile or link is a fault of this build, not of the player's machine: it throws with
// GL's log so the start-up fails loudly.
#include <GLES3/gl3.h>

class ShaderProgram {
public:
  ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  // -1 for a uniform the program does not use (setting it then does nothing).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
  GLuint program_ = 0;
};
