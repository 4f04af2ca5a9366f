#pragma once
// The UI over the 3D picture, canvas by canvas in drawing order: coloured rects, sprites, radial
// fills and text, each at its group opacity; rounded shapes and soft shadows are cut in the pixels.
#include "platform/render/gles/GlyphAtlas.h"
#include "platform/render/gles/ShaderProgram.h"
#include "platform/render/gles/SpriteTextures.h"
#include "platform/render/gles/UiBatch.h"

#include <array>
#include <memory>

class FontFace;

class UiPass {
public:
  // The faces of running text and of titles and buttons; a missing one is stood in for by the other,
  // and without either, texts are not drawn.
  UiPass(const FontFace* text, const FontFace* display);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Into the bound target of `screenSize` pixels.
  void Draw(const std::vector<UiNode>& nodes, glm::vec2 screenSize);

private:
  // The GL side of one face's atlas.
  struct Face {
    std::unique_ptr<GlyphAtlas> atlas;
    GLuint texture = 0;
    int textureHeight = 0;
  };

  // Makes the face's atlas texture as tall as its atlas, and blank.
  static void SizeAtlasTexture(Face& face);
  static void UploadNewGlyphs(Face& face);
  // Whether an atlas grew while the texts were laid out: the glyphs laid out before then point at
  // their old places in the picture.
  bool AtlasGrew();

  ShaderProgram program_;
  GLint screenSize_, paint_, radialFill_, texture_;
  std::array<Face, 2> faces_;
  UiBatch batch_;
  SpriteTextures sprites_;
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
};
