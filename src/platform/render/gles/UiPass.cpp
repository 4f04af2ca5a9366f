/*
 * Draws the UI nodes with a single shader program and one vertex buffer refilled on each draw.
 * Draw has the batch turn nodes into triangles, brings the atlas texture up to date with the
 * glyphs that layout placed, then issues one draw call per run. The batch and this pass share the
 * atlas: layout fills it and the pass copies it to the texture, so building must come before
 * uploading, and uploading before drawing.
 */
#include "platform/render/gles/UiPass.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Maps pixels to clip space: on a screen 1000 wide, x = 250 becomes 250 / 1000 * 2 - 1 = -0.5.
const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uPaint: 0 colour, 1 sprite, 2 text (a signed distance: 0.5 on the outline).
const char* const kFragmentSource = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform int uPaint;
uniform float uRadialFill;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  if (uRadialFill < 1.0) {
    vec2 fromCentre = vec2(vUv.x - 0.5, 0.5 - vUv.y);
    float turn = atan(fromCentre.x, fromCentre.y);
    if (turn < 0.0) turn += 6.28318531;
    if (turn > uRadialFill * 6.28318531) discard;
  }
  vec4 color = vColor;
  if (uPaint == 1) {
    color *= texture(uTexture, vUv);
  } else if (uPaint == 2) {
    float distance = texture(uTexture, vUv).r;
    float edge = max(fwidth(distance), 1.0 / 255.0) * 0.75;
    color.a *= smoothstep(0.5 - edge, 0.5 + edge, distance);
  }
  fragColor = color;
}
)";

}  // namespace

// Members are initialised in the order the class declares them: the program must precede its
// uniform locations, and the atlas the batch, which keeps a plain pointer to it. A GL context must
// be current.
UiPass::UiPass(const FontFace* font)
    : program_("ui", kVertexSource, kFragmentSource),
      screenSize_(program_.Uniform("uScreenSize")),
      paint_(program_.Uniform("uPaint")),
      radialFill_(program_.Uniform("uRadialFill")),
      texture_(program_.Uniform("uTexture")),
      atlas_(font ? std::make_unique<GlyphAtlas>(*font) : nullptr),
      batch_(atlas_.get()) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
  };
  // The indices match the layout locations in the vertex shader. Each call records the buffer
  // bound at that moment, so vertices_ has to be bound first.
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 4, offsetof(UiVertex, color));
  glBindVertexArray(0);
  glGenTextures(1, &atlasTexture_);
  if (atlas_) SizeAtlasTexture(atlas_->Height());
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertices_);
  glDeleteTextures(1, &atlasTexture_);
}

void UiPass::Draw(const std::vector<UiNode>& nodes, glm::vec2 screenSize) {
  batch_.Build(nodes);
  if (atlas_ && atlas_->Height() != textureHeight_) {
    // The atlas grew while the texts were laid out: the glyphs laid out before then point at their
    // old places in the picture.
    SizeAtlasTexture(atlas_->Height());
    // Only the batch is rebuilt here; the blank texture gets its glyphs from UploadNewGlyphs
    // below.
    batch_.Build(nodes);
  }
  // Comes before the early return so that it also runs on frames with nothing to draw.
  sprites_.Sweep();
  if (batch_.Runs().empty()) return;
  UploadNewGlyphs();

  program_.Use();
  glUniform2f(screenSize_, screenSize.x, screenSize.y);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that target coverage adds up: half-transparent over opaque gives
  // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.Vertices().size() * sizeof(UiVertex)),
               batch_.Vertices().data(), GL_STREAM_DRAW);
  for (const UiRun& run : batch_.Runs()) {
    // The shader compares against these numbers, so the order of UiPaint (0 colour, 1 sprite, 2
    // text) must match it.
    glUniform1i(paint_, static_cast<GLint>(run.paint));
    // At 0.25 the shader keeps angles up to a quarter turn and discards the rest; at 1 it skips
    // the test.
    glUniform1f(radialFill_, run.radialFill);
    if (run.paint == UiPaint::Sprite) glBindTexture(GL_TEXTURE_2D, sprites_.TextureOf(run.sprite));
    if (run.paint == UiPaint::Text) glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
}

void UiPass::SizeAtlasTexture(int height) {
  // Blank, with the glyphs copied in as the atlas hands them over (all of them again once it grows).
  const std::vector<std::uint8_t> blank(static_cast<std::size_t>(GlyphAtlas::kWidth) * height, 0);
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kWidth, height, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  // Without a filter set, GL expects mipmaps, and this texture has only level 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  textureHeight_ = height;
}

void UiPass::UploadNewGlyphs() {
  if (!atlas_) return;
  const std::vector<GlyphAtlas::Placed> glyphs = atlas_->TakeNewGlyphs();
  if (glyphs.empty()) return;
  glBindTexture(GL_TEXTURE_2D, atlasTexture_);
  // Rows are packed one byte per pixel. With the default alignment of 4, a glyph 5 wide would be
  // read as if its rows were 8 bytes apart.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const GlyphAtlas::Placed& glyph : glyphs)
    glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.x, glyph.y, glyph.picture.width, glyph.picture.height, GL_RED,
                    GL_UNSIGNED_BYTE, glyph.picture.distances.data());
}
