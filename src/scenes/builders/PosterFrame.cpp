/*
 * Dresses an existing picture frame and lays a name and a play pill over it, all sized from the
 * frame's dimensions. The PosterCaption added to the frame receives the posters and pointers to
 * the picture, the lettering and the name text. The lettering starts hidden and the name has no
 * text yet, so both are left to that component.
 */
#include "scenes/builders/PosterFrame.h"

#include "platform/object/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/builders/UiParts.h"

#include <algorithm>

namespace {
constexpr float kPictureRadius = 18.0f;
constexpr float kPictureShadow = 10.0f;
}  // namespace

void PosterFrame::Letter(Engine& engine, Image& frame, std::vector<PosterCaption::Poster> posters) {
  frame.preserveAspect = true;
  // A picture's corners are rounded and it stands off its page, as a card would.
  frame.cornerRadius = kPictureRadius;
  frame.shadow = kPictureShadow;
  SceneObject& object = frame.Object();
  // Read once, so the frame needs its RectTransform and final size before this call; a later
  // resize does not rescale the lettering.
  const glm::vec2 size = object.GetComponent<RectTransform>()->sizeDelta;
  auto* caption = object.AddComponent<PosterCaption>();
  caption->posters = std::move(posters);
  caption->picture = &frame;

  SceneObject& lettering = UiParts::Fill(engine, object, object.name + "Lettering", false);
  caption->lettering = &lettering;
  // A frame 400 high gives 64; heights under about 313 stay at 50 and those over about 562 at 90.
  const float nameHeight = std::clamp(size.y * 0.16f, 50.0f, 90.0f);
  Text& name = UiParts::Label(engine, lettering,
                              {.name = object.name + "PosterName",
                               .role = TextRole::Title,
                               .anchor = UiParts::kTop,
                               .size = {size.x - 180.0f, nameHeight},
                               .offset = {0.0f, -nameHeight / 2.0f - 14.0f},
                               .colour = UiStyle::kWhite,
                               .overScene = true});
  // The cast drops the fraction before the clamp: a width of 500 gives 42.5, so 42.
  name.fontSize = std::clamp(static_cast<int>(size.x * 0.085f), 28, 56);
  caption->nameText = &name;

  // The call to action: a button's look, but the whole poster is what takes the tap.
  const glm::vec2 pill{std::min(size.x * 0.5f, 240.0f), std::clamp(size.y * 0.13f, 48.0f, 72.0f)};
  // The offset is to the pill's centre, so half its height plus 18 keeps its lower edge 18 above
  // the frame's bottom.
  SceneObject& play =
      UiParts::Rect(engine, lettering, object.name + "PosterPlay",
                    {.anchor = UiParts::kBottom, .size = pill, .offset = {0.0f, pill.y / 2.0f + 18.0f}});
  Image& face = UiParts::Paint(play, UiStyle::kWhite, false);
  UiStyle::Button(face, ButtonTone::Go, pill);
  const float icon = UiStyle::IconSize(pill, true);
  UiParts::Icon(engine, play, object.name + "PosterPlayIcon", UiIcon::Play, icon,
                {-pill.x / 2.0f + 14.0f + icon / 2.0f, 0.0f});
  // The label starts 8 units after the icon, which ends at 14 + icon from the pill's left edge,
  // and stops 8 short of the right edge. The width and the offset both depend on the 30, so change
  // them together.
  Text& label = UiParts::Label(engine, play,
                               {.name = object.name + "PosterPlayLabel",
                                .text = "Play",
                                .role = TextRole::Heading,
                                .size = {pill.x - icon - 30.0f, pill.y},
                                .offset = {(icon + 30.0f) / 2.0f - 8.0f, 0.0f},
                                .overScene = true});
  label.fontSize = UiStyle::ButtonLabelSize(pill);
}
