/*
 * Turns the shown UI nodes into one vertex list and the runs that draw it. Build empties both
 * lists and walks the nodes in order, since what comes later is painted over what came before. An
 * image becomes a face quad, with a shadow quad ahead of it if it has one, both through AddShape;
 * a text becomes one quad per glyph from TextLayout, in the atlas AtlasOf picks. Both paths end in
 * AddQuad, which lengthens the last run or opens a new one.
 */
#include "platform/render/gles/UiBatch.h"

#include "platform/render/gles/TextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LiveComponent.h"

#include <algorithm>

namespace {

// How much darker a held button's face is, and how much of its shadow's drop it keeps.
constexpr float kPressedShade = 0.8f;
constexpr float kPressedDrop = 0.35f;
// A shadow's darkness and its blur for each unit of drop.
constexpr float kShadowAlpha = 0.35f;
constexpr float kShadowBlur = 1.4f;
// A text's shadow is its outline colour at this share of the opacity.
constexpr float kTextShadowAlpha = 0.55f;
// An outline stays inside the distances the atlas keeps around each glyph.
constexpr float kWidestOutline = 0.45f;

glm::vec4 ShownColor(const Graphic& graphic, const UiNode& node) {
  return {glm::vec3(graphic.color), graphic.Opacity() * node.group.opacity};
}

// Pixels per layout unit along the rect's own x and y.
glm::vec2 PixelsPerUnit(const UiRect& rect) {
  const glm::vec2 origin = rect.ToScreen({0.0f, 0.0f});
  return {glm::length(rect.ToScreen({1.0f, 0.0f}) - origin), glm::length(rect.ToScreen({0.0f, 1.0f}) - origin)};
}

// The largest rect of the picture's proportions inside [min, max], centred.
void FitPicture(const Sprite& sprite, glm::vec2& min, glm::vec2& max) {
  const glm::vec2 size = max - min;
  const float picture = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
  // An empty rect stays as it is; dividing by its zero height would give no usable proportion. The
  // sprite's own height must be above zero, which AddImage checks beforehand.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // A square picture in a 200 by 100 rect: 2 is more than 1, so the height limits it to 100 by
  // 100, leaving 50 free on each side.
  const glm::vec2 fitted =
      size.x / size.y > picture ? glm::vec2(size.y * picture, size.y) : glm::vec2(size.x, size.x / picture);
  const glm::vec2 centre = (min + max) / 2.0f;
  min = centre - fitted / 2.0f;
  max = centre + fitted / 2.0f;
}

}  // namespace

GlyphAtlas* UiBatch::AtlasOf(FontFamily font) const {
  GlyphAtlas* own = atlases_[font == FontFamily::Display ? 1 : 0];
  return own ? own : atlases_[font == FontFamily::Display ? 0 : 1];
}

void UiBatch::Build(const std::vector<UiNode>& nodes) {
  vertices_.clear();
  runs_.clear();
  for (const UiNode& node : nodes) {
    // A node with both an image and a text gets its image first, so the text lies on top of it.
    if (const Image* image = LiveComponent<Image>(*node.object)) AddImage(node, *image);
    if (const Text* text = LiveComponent<Text>(*node.object)) AddText(node, *text);
  }
}

void UiBatch::AddImage(const UiNode& node, const Image& image) {
  glm::vec4 color = ShownColor(image, node);
  if (color.a <= 0.0f) return;
  const Sprite* sprite = image.sprite.get();
  // A sprite counts as a picture only when its pixel data covers four entries per pixel, 16384 for
  // 64 by 64; otherwise the image is drawn as a plain coloured rect.
  const bool picture = sprite && sprite->width > 0 && sprite->height > 0 &&
                       sprite->Pixels().size() >= static_cast<std::size_t>(sprite->width) * sprite->height * 4;
  UiRun kind;
  kind.paint = picture ? UiPaint::Sprite : UiPaint::Colour;
  kind.sprite = picture ? image.sprite : nullptr;
  kind.radialFill = image.type == ImageType::FilledRadial360 ? image.FillAmount() : 1.0f;
  // Leaves before the shadow too, so an image at zero fill adds nothing.
  if (kind.radialFill <= 0.0f) return;

  ShapeQuad face{.min = node.rect.min, .max = node.rect.max};
  if (picture && image.preserveAspect) FitPicture(*sprite, face.min, face.max);
  // Measured after the picture is fitted, so the radius is limited by the rect really drawn: 100
  // by 40 allows at most 20.
  const glm::vec2 half = (face.max - face.min) / 2.0f;
  face.radius = std::clamp(image.cornerRadius, 0.0f, std::min(half.x, half.y));
  // Without a top colour the face is flat. The copy is taken before the pressed shade, so top and
  // bottom are each darkened once.
  glm::vec3 top = image.topColor.value_or(glm::vec3(color));
  float drop = image.shadow;
  if (image.pressed) {
    color = glm::vec4(glm::vec3(color) * kPressedShade, color.a);
    top *= kPressedShade;
    drop *= kPressedDrop;
  }
  face.bottom = color;
  face.top = glm::vec4(top, color.a);
  // Pressing shortens the drop but not the blur: a shadow of 10 falls 10 units with a softness of
  // 14, and while pressed 3.5 units with the same 14.
  if (image.shadow > 0.0f) {
    ShapeQuad shadow = face;
    shadow.offset = {0.0f, -drop};
    shadow.softness = image.shadow * kShadowBlur;
    // The fade ends at the softness outside the shape, so the quad must reach that far or the blur
    // would be cut off at a straight edge.
    shadow.reach = shadow.softness;
    shadow.bottom = shadow.top = {0.0f, 0.0f, 0.0f, kShadowAlpha * color.a};
    // The default run is plain colour at full radial fill, so the shadow is neither textured nor
    // cut by the face's fill.
    AddShape(UiRun{}, node.rect, shadow);
  }
  AddShape(kind, node.rect, face);
}

void UiBatch::AddShape(const UiRun& kind, const UiRect& rect, const ShapeQuad& quad) {
  const glm::vec2 scale = PixelsPerUnit(rect);
  const glm::vec2 centre = (quad.min + quad.max) / 2.0f + quad.offset;
  const glm::vec2 half = (quad.max - quad.min) / 2.0f;
  // A square, hard-edged rect passes a zero shape, which makes the fragment shader skip the
  // rounded cut and its edge fade.
  const bool shaped = quad.radius > 0.0f || quad.softness > 0.0f;
  const glm::vec4 shape = shaped ? glm::vec4(half * scale, quad.radius * std::min(scale.x, scale.y),
                                             quad.softness * std::min(scale.x, scale.y))
                                 : glm::vec4(0.0f);
  std::array<UiVertex, 4> corners;
  const glm::vec2 signs[4] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
  for (int i = 0; i < 4; ++i) {
    // The reach widens the quad but not the half size in the shape, so local points can lie
    // outside the shape, where a shadow fades out.
    const glm::vec2 fromCentre = signs[i] * (half + quad.reach);
    UiVertex& vertex = corners[static_cast<std::size_t>(i)];
    vertex.position = rect.ToScreen(centre + fromCentre);
    vertex.uv = {signs[i].x < 0.0f ? 0.0f : 1.0f, signs[i].y < 0.0f ? 1.0f : 0.0f};
    vertex.color = signs[i].y > 0.0f ? quad.top : quad.bottom;
    vertex.local = fromCentre * scale;
    vertex.shape = shape;
  }
  AddQuad(kind, corners);
}

void UiBatch::AddText(const UiNode& node, const Text& text) {
  const glm::vec4 color = ShownColor(text, node);
  GlyphAtlas* atlas = AtlasOf(text.font);
  if (color.a <= 0.0f || !atlas) return;
  UiRun kind;
  kind.paint = UiPaint::Text;
  kind.font = atlas == atlases_[1] ? FontFamily::Display : FontFamily::Text;
  if (text.text.empty()) return;
  const FittedText fitted =
      TextLayout::Fit(TextLayout::Decode(text.text), static_cast<float>(std::max(text.fontSize, 1)),
                      static_cast<float>(text.minFontSize), node.rect.Size(), atlas->Face());
  // The size Fit settled on, possibly smaller than the text's own. The outline must be scaled by
  // this one to keep its width in layout units. Its clamp at 0.45 keeps the shader's rim threshold
  // at 0.05 or more, above the distance field's zero.
  const float fontSize = fitted.size;
  // Layout units to atlas pixels, then pixels to the distance's units.
  const float outline =
      std::clamp(text.outline * GlyphAtlas::kBakeEm / fontSize * 0.5f / GlyphAtlas::kPadding, 0.0f, kWidestOutline);
  const glm::vec4 outlineColor{glm::vec3(text.outlineColor), text.outlineColor.a * color.a};
  const std::vector<GlyphQuad> glyphs =
      TextLayout::LayoutLines(fitted.lines, fontSize, text.alignment, node.rect.min, node.rect.max, *atlas);
  // Adds every glyph once, moved by an offset in layout units, so the shift follows the rect's own
  // axes. Calling it for the whole shadow before the whole text keeps one letter's shadow from
  // covering its neighbour.
  const auto add = [&](glm::vec2 offset, glm::vec4 fill, glm::vec4 rim) {
    for (const GlyphQuad& glyph : glyphs) {
      const glm::vec2 min = glyph.min + offset, max = glyph.max + offset;
      std::array<UiVertex, 4> corners;
      corners[0].position = node.rect.ToScreen(min);
      corners[0].uv = {glyph.uvTopLeft.x, glyph.uvBottomRight.y};
      corners[1].position = node.rect.ToScreen({min.x, max.y});
      corners[1].uv = glyph.uvTopLeft;
      corners[2].position = node.rect.ToScreen(max);
      corners[2].uv = {glyph.uvBottomRight.x, glyph.uvTopLeft.y};
      corners[3].position = node.rect.ToScreen({max.x, min.y});
      corners[3].uv = glyph.uvBottomRight;
      for (UiVertex& corner : corners) {
        corner.color = fill;
        corner.outlineColor = rim;
        corner.outline = outline;
      }
      AddQuad(kind, corners);
    }
  };
  if (text.shadow > 0.0f) {
    // Fill and rim share one colour, so the shadow is a single silhouette that includes the
    // outline. A solid outline colour on a text at half opacity gives 0.5 * 0.55 = 0.275.
    const glm::vec4 shade{glm::vec3(text.outlineColor), outlineColor.a * kTextShadowAlpha};
    add({text.shadow * 0.3f, -text.shadow}, shade, shade);
  }
  add({0.0f, 0.0f}, color, outlineColor);
}

void UiBatch::AddQuad(const UiRun& kind, const std::array<UiVertex, 4>& corners) {
  // Compared with the last run alone: joining an earlier one would change the drawing order, so
  // sprite A, sprite B, sprite A makes three runs.
  const bool sameAsLast = !runs_.empty() && runs_.back().paint == kind.paint && runs_.back().sprite == kind.sprite &&
                          runs_.back().radialFill == kind.radialFill &&
                          (kind.paint != UiPaint::Text || runs_.back().font == kind.font);
  if (!sameAsLast) {
    runs_.push_back(kind);
    // Taken before the quad's vertices are added. As later vertices go to the last run until
    // another opens, each run is one unbroken range.
    runs_.back().first = vertices_.size();
    runs_.back().count = 0;
  }
  // Two triangles sharing the diagonal from bottom-left to top-right, six vertices in all, as the
  // runs are drawn without an index buffer.
  for (const std::size_t i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
  runs_.back().count += 6;
}
