/*
 * Builds the two tags by running one routine twice, with or without the arrow. The routine makes
 * an outer rect for AnimalTag and a filling child for the visible parts, then hands AnimalTag a
 * pointer to that child. The label goes in twice with the same role and size, the dark copy first
 * so the coloured one lies over it.
 */
#include "scenes/builders/RaceTags.h"

#include "platform/object/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "race/AnimalTag.h"
#include "scenes/builders/RaceSprites.h"
#include "scenes/builders/UiParts.h"

#include <string>

namespace {

constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.55f};

void BuildTag(Engine& engine, SceneObject& canvas, const std::string& name, const std::string& label,
              AnimalTag::Follows follows, const glm::vec4& colour, bool arrow) {
  // The taller tag is the 44 of text plus 32 for the arrow: 30 for its picture and a gap of 2
  // under the text.
  const glm::vec2 size{160.0f, arrow ? 76.0f : 44.0f};
  SceneObject& tag = UiParts::Rect(engine, canvas, name, {.anchor = UiParts::kBottomLeft, .size = size});
  // Its bottom centre is the point over the animal.
  tag.GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
  SceneObject& content = UiParts::Fill(engine, tag, name + "Content");
  const TextRole role = arrow ? TextRole::Lead : TextRole::Caption;
  const glm::vec2 textSize{size.x, 44.0f};
  // Offsets run from the anchor to the rect's centre, so half the height down (-22) sets the
  // text's upper edge flush with the tag's top.
  const glm::vec2 textAt{0.0f, -0.5f * textSize.y};
  UiParts::Label(engine, content,
                 {.name = name + "Shadow",
                  .text = label,
                  .role = role,
                  .anchor = UiParts::kTop,
                  .size = textSize,
                  .offset = textAt + glm::vec2(2.0f, -2.0f),
                  .colour = kShadow});
  UiParts::Label(engine, content,
                 {.name = name + "Text",
                  .text = label,
                  .role = role,
                  .anchor = UiParts::kTop,
                  .size = textSize,
                  .offset = textAt,
                  .colour = colour});
  if (arrow) {
    // Centred 15 above the bottom edge, the 30-high arrow stands exactly on it, which is also the
    // tag's pivot.
    SceneObject& pointer = UiParts::Rect(engine, content, name + "Arrow",
                                         {.anchor = UiParts::kBottom, .size = {30.0f, 30.0f}, .offset = {0.0f, 15.0f}});
    Image& image = UiParts::Paint(pointer, colour, false);
    image.sprite = RaceSprites::DownArrow();
  }
  auto* follower = tag.AddComponent<AnimalTag>();
  follower->follows = follows;
  follower->content = &content;
}

}  // namespace

void RaceTags::Build(Engine& engine, SceneObject& canvas, const glm::vec4& playerColour,
                     const glm::vec4& opponentColour) {
  BuildTag(engine, canvas, "OpponentTag", "RIVAL", AnimalTag::Follows::opponent, opponentColour, false);
  // Over the opponent's tag where the two meet: the player's own matters most.
  BuildTag(engine, canvas, "PlayerTag", "YOU", AnimalTag::Follows::player, playerColour, true);
}
