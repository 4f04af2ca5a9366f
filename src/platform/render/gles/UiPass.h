#pragma once
// The UI over the 3D picture, canvas by canvas in drawing order: coloured rects, sprites, radial
// fills and text, each at its group opacity.
#include "platform/render/gles/GlyphAtlas.h"
#include "platform/render/gles/ShaderProgram.h"
#include "platform/render/gles/SpriteTextures.h"
#include "platform/render/gles/UiBatch.h"

#include <memory>

class FontFace;

class UiPass {
public:
  // Without a font, texts are not drawn.
  explicit UiPass(const FontFace* font);
  ~UiPass();
  UiPass(const UiPass&) = delete;
  UiPass& operator=(const UiPass&) = delete;

  // Into the bound target of `screenSize` pixels.
  void Draw(const std::vector<UiNode>& nodes, glm::vec2 screenSize);

private:
  // Makes the atlas texture this tall and blank.
  void SizeAtlasTexture(int height);
  void UploadNewGlyphs();

  ShaderProgram program_;
  GLint screenSize_, paint_, radialFill_, texture_;
  std::unique_ptr<GlyphAtlas> atlas_;
  UiBatch batch_;
  SpriteTextures sprites_;
  GLuint atlasTexture_ = 0;
  int textureHeight_ = 0;
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
};
