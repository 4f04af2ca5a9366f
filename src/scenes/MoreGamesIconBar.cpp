/*
 * Builds the bar with its caption and two icon buttons, and hands each button's image to the
 * MoreGamesIcon component. The bar stays inactive until both images are stored, and is switched on
 * as the last step.
 */
#include "scenes/MoreGamesIconBar.h"

#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/MoreGamesIcon.h"
#include "scenes/MenuSceneParts.h"
#include "scenes/UiParts.h"

#include <string>
#include <tuple>

namespace {
constexpr glm::vec2 kBar{270.0f, 176.0f};
constexpr glm::vec2 kIcon{112.0f, 112.0f};
// Offsets place a part's centre, so half the bar's size is added to this margin: the centre lands
// at (159, 112).
constexpr float kMargin = 24.0f;
constexpr glm::vec2 kBottomLeft{0.0f, 0.0f};
}  // namespace

MoreGamesIcon& MoreGamesIconBar::Build(Engine& engine, SceneObject& page, const std::string& name) {
  // Wired while inactive, so the bar's creation finds its icons.
  SceneObject& bar = UiParts::Rect(engine, page, name, kBottomLeft, kBar,
                                   {kMargin + kBar.x / 2.0f, kMargin + kBar.y / 2.0f}, false);
  UiParts::Paint(bar, MenuSceneParts::kPanel, false);
  auto& icons = *bar.AddComponent<MoreGamesIcon>();
  UiParts::Label(engine, bar, name + "Caption", "More Games", 26, UiParts::kTop, {kBar.x, 36.0f}, {0.0f, -24.0f},
                 MenuSceneParts::kGold);
  // Each tuple carries the address of the component field that receives the image. The button's
  // name is also the argument passed to OnButtonClick, so renaming a button changes what the
  // component is told.
  for (const auto& [button, x, image] : {std::tuple{"MoreGamesIcon1", -64.0f, &icons.mgIconImg_1},
                                         std::tuple{"MoreGamesIcon2", 64.0f, &icons.mgIconImg_2}}) {
    Button& icon = MenuSceneParts::MakeButton(
        engine, bar, button, "", UiParts::kCentre, kIcon, {x, -20.0f}, glm::vec4(1.0f),
        {UiParts::ClickSound(), [ref = Ref<MoreGamesIcon>(&icons), name = std::string(button)] {
           if (MoreGamesIcon* target = ref.Get()) target->OnButtonClick(name);
         }});
    *image = icon.Object().GetComponent<Image>();
  }
  bar.SetActive(true);
  return icons;
}
