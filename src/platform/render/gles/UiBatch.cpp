/*
 * Turns the nodes of one frame into a vertex list and the runs that index it. Build starts both
 * afresh and takes the nodes in the order given, so later ones paint over earlier ones. Images and
 * texts each settle a colour and a run kind, then pass their quads to AddQuad, which extends the
 * last run or opens a new one.
 */
#include "platform/render/gles/UiBatch.h"

#include "platform/render/gles/TextLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LiveComponent.h"
#include "platform/ui/Text.h"

namespace {

glm::vec4 ShownColor(const Graphic& graphic, const UiNode& node) {
  return {glm::vec3(graphic.color), graphic.Opacity() * node.group.opacity};
}

}  // namespace

void UiBatch::Build(const std::vector<UiNode>& nodes) {
  vertices_.clear();
  runs_.clear();
  for (const UiNode& node : nodes) {
    if (const Image* image = LiveComponent<Image>(*node.object)) AddImage(node, *image);
    if (const Text* text = LiveComponent<Text>(*node.object); text && atlas_) AddText(node, *text);
  }
}

void UiBatch::AddImage(const UiNode& node, const Image& image) {
  const glm::vec4 color = ShownColor(image, node);
  if (color.a <= 0.0f) return;
  const Sprite* sprite = image.sprite.get();
  // A sprite counts as a picture only if it holds four bytes for every pixel, so 2 by 3 needs 24;
  // otherwise the rect is filled with the plain colour.
  const bool picture = sprite && sprite->width > 0 && sprite->height > 0 &&
                       sprite->rgba.size() >= static_cast<std::size_t>(sprite->width) * sprite->height * 4;
  const UiRun kind{picture ? UiPaint::Sprite : UiPaint::Colour, picture ? image.sprite : nullptr,
                   image.type == ImageType::FilledRadial360 ? image.FillAmount() : 1.0f};
  if (kind.radialFill <= 0.0f) return;
  AddQuad(kind, node.rect.Corners(), {0.0f, 0.0f}, {1.0f, 1.0f}, color);
}

void UiBatch::AddText(const UiNode& node, const Text& text) {
  const glm::vec4 color = ShownColor(text, node);
  if (color.a <= 0.0f) return;
  // The radial fill must stay at its default of 1: a text's uv is a place in the atlas, so an
  // angle taken from it would mean nothing.
  UiRun kind;
  kind.paint = UiPaint::Text;
  for (const GlyphQuad& quad : TextLayout::Layout(text.text, static_cast<float>(text.fontSize), text.alignment,
                                                  node.rect.min, node.rect.max, *atlas_)) {
    const std::array<glm::vec2, 4> corners{node.rect.ToScreen(quad.min), node.rect.ToScreen({quad.min.x, quad.max.y}),
                                           node.rect.ToScreen(quad.max), node.rect.ToScreen({quad.max.x, quad.min.y})};
    AddQuad(kind, corners, quad.uvTopLeft, quad.uvBottomRight, color);
  }
}

void UiBatch::AddQuad(const UiRun& kind, const std::array<glm::vec2, 4>& corners, glm::vec2 uvTopLeft,
                      glm::vec2 uvBottomRight, glm::vec4 color) {
  // Only the last run is compared, because joining an earlier one would change the drawing order:
  // sprite, text, same sprite makes three runs.
  const bool sameAsLast = !runs_.empty() && runs_.back().paint == kind.paint && runs_.back().sprite == kind.sprite &&
                          runs_.back().radialFill == kind.radialFill;
  if (!sameAsLast) {
    runs_.push_back(kind);
    runs_.back().first = vertices_.size();
    runs_.back().count = 0;
  }
  // The uv's y grows downwards, so the bottom corners take uvBottomRight.y.
  const std::array<UiVertex, 4> quad{UiVertex{corners[0], {uvTopLeft.x, uvBottomRight.y}, color},
                                     UiVertex{corners[1], uvTopLeft, color},
                                     UiVertex{corners[2], {uvBottomRight.x, uvTopLeft.y}, color},
                                     UiVertex{corners[3], uvBottomRight, color}};
  for (const std::size_t i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(quad[i]);
  runs_.back().count += 6;
}
