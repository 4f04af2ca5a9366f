/*
 * Builds the bar in one pass and hands back its MoreGamesIcon component. The bar stays inactive
 * while the caption and both buttons are added and their pictures are stored in the component's
 * fields; only then is it switched on. A press travels from a button to the component through a
 * Ref, with the button's name telling which icon was pressed.
 */
#include "scenes/builders/MoreGamesIconBar.h"

#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/MoreGamesIcon.h"
#include "scenes/builders/UiParts.h"

#include <string>
#include <tuple>

namespace {
constexpr glm::vec2 kBar{270.0f, 176.0f};
constexpr glm::vec2 kIcon{112.0f, 112.0f};
constexpr float kMargin = 24.0f;
}  // namespace

MoreGamesIcon& MoreGamesIconBar::Build(Engine& engine, SceneObject& page, const std::string& name) {
  // Wired while inactive, so the bar's creation finds its icons.
  SceneObject& bar = UiParts::Rect(
      engine, page, name,
      {.anchor = UiParts::kBottomLeft, .size = kBar, .offset = {kMargin + kBar.x / 2.0f, kMargin + kBar.y / 2.0f}},
      false);
  UiParts::Panel(bar, PanelTone::Plate, false);
  auto& icons = *bar.AddComponent<MoreGamesIcon>();
  UiParts::Label(engine, bar,
                 {.name = name + "Caption",
                  .text = "More Games",
                  .role = TextRole::Caption,
                  .anchor = UiParts::kTop,
                  .size = {kBar.x, 36.0f},
                  .offset = {0.0f, -24.0f},
                  .colour = UiStyle::kGold});
  // Each tuple carries the address of the component's image field that the loop body fills.
  // Centres at -64 and 64 with a width of 112 leave 16 units between the icons and 15 to either
  // edge of the 270 wide bar.
  for (const auto& [button, x, image] : {std::tuple{"MoreGamesIcon1", -64.0f, &icons.mgIconImg_1},
                                         std::tuple{"MoreGamesIcon2", 64.0f, &icons.mgIconImg_2}}) {
    Button& icon = UiParts::MakeButton(
        engine, bar,
        {.name = button,
         .size = kIcon,
         .offset = {x, -20.0f},
         .tone = ButtonTone::Picture,
         .onClick = {UiParts::ClickSound(), [ref = Ref<MoreGamesIcon>(&icons), name = std::string(button)] {
                       if (MoreGamesIcon* target = ref.Get()) target->OnButtonClick(name);
                     }}});
    *image = icon.Object().GetComponent<Image>();
    (*image)->preserveAspect = true;
  }
  bar.SetActive(true);
  return icons;
}
