/*
 * Puts together a caption, a trough and a coloured fill, then connects them: the tracker holds the
 * slider, and the slider holds the fill's rectangle. The caller gets the tracker back, already
 * told which racer it follows.
 */
#include "scenes/builders/RaceProgressBar.h"

#include "platform/object/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "race/RaceTracker.h"
#include "scenes/builders/UiParts.h"

namespace {
constexpr glm::vec2 kBarSize{520.0f, 22.0f};
constexpr glm::vec2 kCaptionSize{110.0f, 30.0f};
constexpr glm::vec4 kTrough{0.08f, 0.08f, 0.1f, 0.6f};
}  // namespace

RaceTracker& RaceProgressBar::Build(Engine& engine, SceneObject& parent, const std::string& name,
                                    const std::string& caption, Follows follows, const glm::vec4& colour,
                                    glm::vec2 offset) {
  // Half the sum of both widths, 315, sets the caption's right edge against the bar's left edge.
  // With an offset of 640 the caption spans 270 to 380 and the bar 380 to 900.
  UiParts::Label(engine, parent,
                 {.name = name + "Caption",
                  .text = caption,
                  .role = TextRole::Small,
                  .anchor = UiParts::kTopLeft,
                  .size = kCaptionSize,
                  .offset = offset - glm::vec2(0.5f * (kBarSize.x + kCaptionSize.x), 0.0f),
                  .colour = colour,
                  .overScene = true});

  SceneObject& bar =
      UiParts::Rect(engine, parent, name, {.anchor = UiParts::kTopLeft, .size = kBarSize, .offset = offset});
  UiParts::Paint(bar, kTrough, false).cornerRadius = kBarSize.y / 2.0f;
  SceneObject& fill = UiParts::Fill(engine, bar, name + "Fill");
  auto* fillRect = fill.AddComponent<RectTransform>();
  Image& face = UiParts::Paint(fill, colour, false);
  face.cornerRadius = kBarSize.y / 2.0f;
  // A lighter shade for the top, capped at 1 per channel: a green of 0.8 would reach 1.18 and
  // becomes 1, while a red of 0.2 becomes 0.37.
  face.topColor = glm::min(glm::vec3(colour) * 1.35f + 0.1f, glm::vec3(1.0f));

  auto* slider = bar.AddComponent<Slider>();
  slider->SetFillRect(fillRect);
  auto* tracker = bar.AddComponent<RaceTracker>();
  tracker->slider = slider;
  // Follows has two values, so exactly one of these two flags is true.
  tracker->isPlayer = follows == Follows::player;
  tracker->isAi = follows == Follows::opponent;
  return *tracker;
}
