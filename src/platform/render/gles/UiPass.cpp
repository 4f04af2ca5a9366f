/*
 * Draws the UI batch with one shader program, one vertex buffer and a distance-field texture for
 * each font face. Draw lays the nodes out, resizes the atlas textures and lays out again if an
 * atlas grew, uploads new glyphs, and then issues one draw call per run. The batch and the pass
 * share the atlases: layout fills them, and the pass copies their glyphs to the GPU. Construction,
 * drawing and destruction need the GL context to be current.
 */
#include "platform/render/gles/UiPass.h"

#include "platform/render/gles/DrawCalls.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The attribute locations must match the indices the constructor sets up. Pixels map to clip space
// from the bottom-left: on a screen 800 wide, x 600 becomes 600 / 800 * 2 - 1 = 0.5.
const char* const kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aOutlineColor;
layout(location = 6) in float aOutline;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out vec4 vOutlineColor;
out float vOutline;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vOutlineColor = aOutlineColor;
  vOutline = aOutline;
  gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// uPaint: 0 colour, 1 sprite, 2 text (a signed distance: 0.5 on the outline). A shape (vShape's size
// above 0) keeps the pixels inside its rounded rect, fading over its softness at the edge.
const char* const kFragmentSource = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in vec4 vOutlineColor;
in float vOutline;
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
    float fill = smoothstep(0.5 - edge, 0.5 + edge, distance);
    if (vOutline > 0.0) {
      float rim = smoothstep(0.5 - vOutline - edge, 0.5 - vOutline + edge, distance);
      color = vec4(mix(vOutlineColor.rgb, color.rgb, fill), mix(vOutlineColor.a * rim, color.a, fill));
    } else {
      color.a *= fill;
    }
  }
  if (vShape.x > 0.0) {
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    float soft = max(vShape.w, 0.6);
    color.a *= 1.0 - smoothstep(-soft, soft, outside);
  }
  fragColor = color;
}
)";

}  // namespace

// The initialisers rely on the members' declaration order: the program before its uniform
// locations, and the faces before the batch, which keeps plain pointers to the atlases they own.
UiPass::UiPass(const FontFace* text, const FontFace* display)
    : program_("ui", kVertexSource, kFragmentSource),
      screenSize_(program_.Uniform("uScreenSize")),
      paint_(program_.Uniform("uPaint")),
      radialFill_(program_.Uniform("uRadialFill")),
      texture_(program_.Uniform("uTexture")),
      faces_{Face{text ? std::make_unique<GlyphAtlas>(*text) : nullptr},
             Face{display ? std::make_unique<GlyphAtlas>(*display) : nullptr}},
      batch_(faces_[0].atlas.get(), faces_[1].atlas.get()) {
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertices_);
  glBindVertexArray(vertexArray_);
  // Must be bound before the attributes are described, since each glVertexAttribPointer call ties
  // its attribute to the buffer bound at that moment.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(UiVertex, position));
  attribute(1, 2, offsetof(UiVertex, uv));
  attribute(2, 4, offsetof(UiVertex, color));
  attribute(3, 2, offsetof(UiVertex, local));
  attribute(4, 4, offsetof(UiVertex, shape));
  attribute(5, 4, offsetof(UiVertex, outlineColor));
  attribute(6, 1, offsetof(UiVertex, outline));
  glBindVertexArray(0);
  for (Face& face : faces_) {
    glGenTextures(1, &face.texture);
    // Sizing it here also records the height, so AtlasGrew reports only changes made after
    // construction.
    if (face.atlas) SizeAtlasTexture(face);
  }
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertices_);
  for (Face& face : faces_) glDeleteTextures(1, &face.texture);
}

bool UiPass::AtlasGrew() {
  bool grew = false;
  // Goes through both faces without stopping at the first, as each grown atlas needs its texture
  // resized before new glyphs are uploaded.
  for (Face& face : faces_)
    if (face.atlas && face.atlas->Height() != face.textureHeight) {
      SizeAtlasTexture(face);
      grew = true;
    }
  return grew;
}

void UiPass::Draw(const std::vector<UiNode>& nodes, glm::vec2 screenSize) {
  batch_.Build(nodes);
  // The resize blanks the texture, so it has to come before the upload below; the second build
  // then takes its texture coordinates from the grown atlas.
  if (AtlasGrew()) batch_.Build(nodes);
  // Ahead of the early return, so it also runs in frames that show no UI.
  sprites_.Sweep();
  if (batch_.Runs().empty()) return;
  for (Face& face : faces_) UploadNewGlyphs(face);

  program_.Use();
  glUniform2f(screenSize_, screenSize.x, screenSize.y);
  glUniform1i(texture_, 0);
  glActiveTexture(GL_TEXTURE0);
  // The order of the runs alone decides what covers what. Culling is off because AddQuad's
  // triangles run clockwise on an unmirrored rect, which GL by default takes for back faces.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5 + 0.5
  // * 0.5 = 0.75, where the colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.Vertices().size() * sizeof(UiVertex)),
               batch_.Vertices().data(), GL_STREAM_DRAW);
  for (const UiRun& run : batch_.Runs()) {
    // The enum's order is part of the shader's contract: Colour, Sprite and Text must stay 0, 1
    // and 2.
    glUniform1i(paint_, static_cast<GLint>(run.paint));
    // Below 1 the shader discards pixels past that share of the turn: 0.25 leaves the top right
    // quarter.
    glUniform1f(radialFill_, run.radialFill);
    // A colour run binds nothing, since the shader does not use the texture for that paint.
    if (run.paint == UiPaint::Sprite) glBindTexture(GL_TEXTURE_2D, sprites_.TextureOf(run.sprite));
    if (run.paint == UiPaint::Text)
      glBindTexture(GL_TEXTURE_2D, faces_[run.font == FontFamily::Display ? 1 : 0].texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    DrawCalls::Count();
  }
}

void UiPass::SizeAtlasTexture(Face& face) {
  // Blank, with the glyphs copied in as the atlas hands them over (all of them again once it grows).
  const int height = face.atlas->Height();
  const std::vector<std::uint8_t> blank(static_cast<std::size_t>(GlyphAtlas::kWidth) * height, 0);
  glBindTexture(GL_TEXTURE_2D, face.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // One channel is enough, as the shader reads the distance from red. The filter set below also
  // matters for completeness: GL's default minifying filter expects mipmaps, and none are made
  // here.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kWidth, height, 0, GL_RED, GL_UNSIGNED_BYTE, blank.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  face.textureHeight = height;
}

void UiPass::UploadNewGlyphs(Face& face) {
  if (!face.atlas) return;
  const std::vector<GlyphAtlas::Placed> glyphs = face.atlas->TakeNewGlyphs();
  if (glyphs.empty()) return;
  glBindTexture(GL_TEXTURE_2D, face.texture);
  // Rows are tightly packed single bytes. With GL's default alignment of 4, a glyph 5 wide would
  // be read as 8 bytes a row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const GlyphAtlas::Placed& glyph : glyphs)
    glTexSubImage2D(GL_TEXTURE_2D, 0, glyph.x, glyph.y, glyph.picture.width, glyph.picture.height, GL_RED,
                    GL_UNSIGNED_BYTE, glyph.picture.distances.data());
}
