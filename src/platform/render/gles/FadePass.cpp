#include "platform/render/gles/FadePass.h"

#include <algorithm>

namespace {

const char* const kFragmentSource = R"(#version 300 es
precision mediump float;
in vec2 vNdc;
uniform vec4 uColour;
out vec4 fragColor;
void main() { fragColor = uColour; }
)";

}  // namespace

FadePass::FadePass()
    : program_("fade", FullScreenTriangle::kVertexSource, kFragmentSource), colour_(program_.Uniform("uColour")) {}

void FadePass::Draw(glm::vec3 colour, float opacity) {
  if (opacity <= 0.0f) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  glUniform4f(colour_, colour.r, colour.g, colour.b, std::min(opacity, 1.0f));
  triangle_.Draw();
}
