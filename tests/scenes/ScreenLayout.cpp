/*
 * Measures the texts and buttons of an engine's current UI and returns one sentence for each
 * layout problem it finds. A Checker takes the nodes in draw order, and a node's index then stands
 * for its depth: a higher index is drawn over a lower one. The first pass checks each text and
 * button alone and records the texts that no opaque picture hides. The second pass compares the
 * recorded texts in pairs, so it needs the first to be complete. Text is measured again here with
 * the test fonts, not read back from a drawn frame.
 */
#include "scenes/ScreenLayout.h"

#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/render/gles/TestFont.h"
#include "platform/render/gles/TextLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "race/AnimalTag.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace {
// Room a button keeps between its label and its edges, in layout units, so a label never touches them.
constexpr float kLabelMargin = 12.0f;
// Below this, a label is hard to read on its button (the contrast ratio of large text on a screen).
constexpr float kLabelContrast = 3.0f;
// Less than this much of a pixel is rounding, not a fault.
constexpr float kSlack = 0.5f;

struct Box {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  // The slack is added on every side, so two boxes that contain each other are equal to within
  // half a pixel; CheckOverlap relies on this to tell that two texts lie in the same place.
  bool Contains(const Box& other) const {
    return other.min.x >= min.x - kSlack && other.min.y >= min.y - kSlack && other.max.x <= max.x + kSlack &&
           other.max.y <= max.y + kSlack;
  }
  // Separate boxes give a negative width or height here, so one test rejects both them and a
  // shared strip of one pixel or less. Spans 0 to 100 and 99.5 to 200 share 0.5 and do not count
  // as overlapping.
  std::optional<Box> Overlap(const Box& other) const {
    const Box common{glm::max(min, other.min), glm::min(max, other.max)};
    if (common.max.x - common.min.x <= 1.0f || common.max.y - common.min.y <= 1.0f) return std::nullopt;
    return common;
  }
};

std::string Describe(const Box& box) {
  std::ostringstream text;
  text << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y << ")";
  return text.str();
}

// The corners are sorted again after the mapping, because Contains and Overlap need min below max
// even if the mapping turns an axis round.
Box ScreenBox(const UiRect& rect, glm::vec2 min, glm::vec2 max) {
  const glm::vec2 a = rect.ToScreen(min);
  const glm::vec2 b = rect.ToScreen(max);
  return {glm::min(a, b), glm::max(a, b)};
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white. Alpha plays no part.
float Luminance(const glm::vec4& colour) {
  const auto linear = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
}

// The result runs from 1 for equal colours to 21 for black and white (1.05 / 0.05), and the order
// of the arguments does not matter.
float Contrast(const glm::vec4& a, const glm::vec4& b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Strict on purpose of hiding: a single pixel with alpha below 255, as in a rounded corner, means
// the picture hides nothing. An image without a sprite counts as a solid rectangle.
bool Opaque(const Image& image) {
  if (image.EffectiveOpacity() < 0.99f) return false;
  if (image.type == ImageType::FilledRadial360 && image.FillAmount() < 1.0f) return false;
  if (!image.sprite) return true;
  const std::vector<std::uint8_t>& rgba = image.sprite->Pixels();
  for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
    if (rgba[alpha] < 255) return false;
  return true;
}

struct Shown {
  const UiNode* node;
  std::size_t order;
  Box box;  // the glyphs' extent for a text, the rect for anything else
  const Text* text;
};

class Checker {
public:
  explicit Checker(Engine& engine)
      : nodes_(UiSystem::Of(engine).DrawOrder()), screen_{{0.0f, 0.0f}, UiSystem::Of(engine).ScreenSize()} {}

  std::vector<std::string> Run() {
    for (std::size_t order = 0; order < nodes_.size(); ++order) {
      const UiNode& node = nodes_[order];
      if (FollowsTheScene(*node.object)) continue;
      if (const auto* text = node.object->GetComponent<Text>(); text && Visible(*text)) CheckText(order, *text);
      if (const auto* button = node.object->GetComponent<Button>()) CheckButton(order, *button);
    }
    // The first pass fills texts_ in draw order, so the first of each pair is the one drawn
    // underneath, as CheckOverlap expects.
    for (std::size_t a = 0; a < texts_.size(); ++a)
      for (std::size_t b = a + 1; b < texts_.size(); ++b) CheckOverlap(texts_[a], texts_[b]);
    return problems_;
  }

private:
  // A tag over an animal goes where the animal goes, under the screen's own elements and past its
  // edges: it is no part of the layout.
  static bool FollowsTheScene(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent())
      if (at->GetComponent<AnimalTag>()) return true;
    return false;
  }

  static bool Visible(const Text& text) { return !text.text.empty() && text.EffectiveOpacity() > 0.05f; }

  static Box RectBox(const UiNode& node) { return ScreenBox(node.rect, node.rect.min, node.rect.max); }

  // Null when the object is not in the draw order; CheckText then skips the margin check.
  const UiNode* NodeOf(const SceneObject& object) const {
    for (const UiNode& node : nodes_)
      if (node.object == &object) return &node;
    return nullptr;
  }

  // Whether an opaque picture drawn after `order` (and not inside the element itself) hides `box` whole.
  bool Hidden(std::size_t order, const Box& box) const {
    // One picture has to cover the box alone; two that each cover half do not count. An element's
    // own children are skipped, or a button's icon could hide the button it belongs to.
    for (std::size_t later = order + 1; later < nodes_.size(); ++later) {
      const UiNode& node = nodes_[later];
      if (node.object->IsChildOf(*nodes_[order].object)) continue;
      const auto* image = node.object->GetComponent<Image>();
      if (image && Opaque(*image) && RectBox(node).Contains(box)) return true;
    }
    return false;
  }

  // Whether an opaque picture drawn between the two hides `box` whole.
  bool CoveredBetween(std::size_t under, std::size_t over, const Box& box) const {
    // Both ends are left out, so neither text's own node is tested as a cover.
    for (std::size_t between = under + 1; between < over; ++between) {
      const UiNode& node = nodes_[between];
      const auto* image = node.object->GetComponent<Image>();
      if (image && Opaque(*image) && RectBox(node).Contains(box)) return true;
    }
    return false;
  }

  void CheckText(std::size_t order, const Text& text) {
    const UiNode& node = nodes_[order];
    const FontFace& face = text.font == FontFamily::Display ? TestDisplayFont() : TestFont();
    const glm::vec2 rectSize = node.rect.Size();
    const std::u32string decoded = TextLayout::Decode(text.text);
    const FittedText fitted = TextLayout::Fit(decoded, static_cast<float>(text.fontSize),
                                              static_cast<float>(text.minFontSize), rectSize, face);
    const float size = fitted.size;
    const std::vector<std::u32string>& lines = fitted.lines;
    float width = 0.0f;
    for (const auto& line : lines) width = std::max(width, TextLayout::Width(line, size, face));
    const float height = TextLayout::BlockHeight(lines.size(), size, face);

    // The alignment value is read as a grid of three by three, row by row from the top left: 5
    // gives column 2 and row 1, the right edge at middle height.
    const int column = static_cast<int>(text.alignment) % 3;
    const int row = static_cast<int>(text.alignment) / 3;
    // A centred text that is too wide spills equally on both sides: 120 wide in a rect from 0 to
    // 100 starts at -10.
    const float left = column == 0   ? node.rect.min.x
                       : column == 2 ? node.rect.max.x - width
                                     : (node.rect.min.x + node.rect.max.x - width) * 0.5f;
    // Layout y grows upwards, so the block hangs down from top. In a rect from 0 to 100, a centred
    // block 40 tall has its top at 70 and its bottom at 30.
    const float top = row == 0   ? node.rect.max.y
                      : row == 2 ? node.rect.min.y + height
                                 : (node.rect.min.y + node.rect.max.y + height) * 0.5f;
    const Box box = ScreenBox(node.rect, {left, top - height}, {left + width, top});
    // Leaving before the text is recorded also keeps a hidden text out of the overlap pass.
    if (Hidden(order, box)) return;
    texts_.push_back({&node, order, box, &text});

    const std::string name = "text '" + text.text + "' of " + node.object->name;
    const SceneObject* parent = node.object->Parent();
    // Only a horizontally centred text directly under a button is held to the margin and contrast
    // rules.
    const bool buttonLabel = parent && parent->GetComponent<Button>() && column == 1;
    if (width > rectSize.x + kSlack)
      Report(name + " runs out of its box: " + std::to_string(width) + " wide in " + std::to_string(rectSize.x));
    if (const UiNode* button = buttonLabel ? NodeOf(*parent) : nullptr) {
      // The margin is taken off in layout units before the mapping, so it scales with the screen.
      // A button 200 wide leaves 176 for its label.
      const Box inside = ScreenBox(button->rect, button->rect.min + kLabelMargin, button->rect.max - kLabelMargin);
      if (!inside.Contains(box))
        Report(name + " comes closer than " + std::to_string(kLabelMargin) + " to its button's edge");
    }
    if (height > rectSize.y + kSlack)
      Report(name + " runs out of its box: " + std::to_string(lines.size()) + " line(s), " + std::to_string(height) +
             " tall in " + std::to_string(rectSize.y));
    CheckOnScreen(name, box);
    // Contrast is judged only against a button without a sprite, where the image's colour alone is
    // the background.
    const auto* button = buttonLabel ? parent->GetComponent<Image>() : nullptr;
    if (button && !button->sprite && Contrast(button->color, text.color) < kLabelContrast)
      Report(name + " has too little contrast with its button: " + std::to_string(Contrast(button->color, text.color)));
  }

  void CheckButton(std::size_t order, const Button& button) {
    const UiNode& node = nodes_[order];
    const Box box = RectBox(node);
    if (Hidden(order, box)) return;
    const std::string name = "button " + node.object->name;
    CheckOnScreen(name, box);
    const auto* face = node.object->GetComponent<Image>();
    if (face && face->sprite) return;
    // One visible text or one visible icon with a sprite among the button's children is enough. A
    // plain coloured child does not count, since it tells the player nothing.
    for (const UiNode& other : nodes_) {
      if (!other.object->IsChildOf(button.Object())) continue;
      const auto* text = other.object->GetComponent<Text>();
      const auto* icon = other.object->GetComponent<Image>();
      if ((text && Visible(*text)) || (icon && icon->sprite && icon->EffectiveOpacity() > 0.05f)) return;
    }
    Report(name + " shows neither a label nor a picture");
  }

  void CheckOnScreen(const std::string& name, const Box& box) {
    if (!screen_.Contains(box)) Report(name + " reaches off the screen: " + Describe(box));
  }

  void CheckOverlap(const Shown& under, const Shown& over) {
    const std::optional<Box> common = under.box.Overlap(over.box);
    if (!common) return;
    // A mark drawn over the same glyph in the same place fills it in: that is not two texts.
    if (under.text->text == over.text->text && under.box.Contains(over.box) && over.box.Contains(under.box)) return;
    // Only the shared area has to be covered: a panel drawn between the two hides the lower text
    // there, even if the rest of that text still shows.
    if (CoveredBetween(under.order, over.order, *common)) return;
    Report("text '" + over.text->text + "' of " + over.node->object->name + " is drawn over text '" + under.text->text +
           "' of " + under.node->object->name + " at " + Describe(*common));
  }

  void Report(const std::string& problem) { problems_.push_back(problem); }

  // Left unchanged after construction, because the entries of texts_ point into it and their order
  // values index it.
  std::vector<UiNode> nodes_;
  Box screen_;
  std::vector<Shown> texts_;
  std::vector<std::string> problems_;
};
}  // namespace

// Each call builds a new Checker, so no result carries over; an empty list means no problem was
// found.
std::vector<std::string> ScreenLayout::Problems(Engine& engine) { return Checker(engine).Run(); }
