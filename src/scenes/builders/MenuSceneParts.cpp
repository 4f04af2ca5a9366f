/*
 * Assembles the standard pieces of a menu page from UiParts: the page itself, then the back
 * button, title and coin balance along its top edge. The page has to exist first, because each
 * widget is created under the page passed in. The widgets come back as references, so a caller can
 * wire them to its own component.
 */
#include "scenes/builders/MenuSceneParts.h"

#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/builders/UiParts.h"

namespace {
constexpr glm::vec2 kCornerButton{160.0f, 64.0f};
// Shared by the back button and the coin panel, which are also equally high, so changing it keeps
// the two level.
constexpr glm::vec2 kCornerMargin{24.0f, 24.0f};
}  // namespace

SceneObject& MenuSceneParts::Page(Engine& engine, SceneObject& canvas, const std::string& name) {
  return UiParts::Fill(engine, canvas, name, false);
}

SceneObject& MenuSceneParts::OpaquePage(Engine& engine, SceneObject& canvas, const std::string& name) {
  SceneObject& page = Page(engine, canvas, name);
  UiParts::PageBackground(page);
  return page;
}

// The offset places the button's centre, hence the half sizes: x = 24 + 80 = 104 and y = -24 - 32
// = -56 leave 24 units free to the left and above.
Button& MenuSceneParts::BackButton(Engine& engine, SceneObject& page, const std::string& name,
                                   std::function<void()> onClick) {
  return UiParts::MakeButton(
      engine, page,
      {.name = name,
       .label = "Back",
       .icon = UiIcon::Previous,
       .anchor = UiParts::kTopLeft,
       .size = kCornerButton,
       .offset = {kCornerMargin.x + kCornerButton.x / 2.0f, -kCornerMargin.y - kCornerButton.y / 2.0f},
       .tone = ButtonTone::Back,
       .onClick = {std::move(onClick)}});
}

Text& MenuSceneParts::Title(Engine& engine, SceneObject& page, const std::string& name, const std::string& title) {
  return UiParts::Label(engine, page,
                        {.name = name,
                         .text = title,
                         .role = TextRole::Title,
                         .anchor = UiParts::kTop,
                         .size = {720.0f, 80.0f},
                         .offset = {0.0f, -60.0f},
                         .colour = UiStyle::kGold});
}

Text& MenuSceneParts::CoinDisplay(Engine& engine, SceneObject& page, const std::string& name) {
  const glm::vec2 size{240.0f, 64.0f};
  SceneObject& panel = UiParts::Rect(engine, page, name + "Panel",
                                     {.anchor = UiParts::kTopRight,
                                      .size = size,
                                      .offset = {-kCornerMargin.x - size.x / 2.0f, -kCornerMargin.y - size.y / 2.0f}});
  UiParts::Panel(panel, PanelTone::Plate, false);
  // Measured from the panel's centre: -120 + 34 = -86, so the 44 wide icon ends 12 units inside
  // the panel's left edge.
  UiParts::Icon(engine, panel, name + "Icon", UiIcon::Coin, 44.0f, {-size.x / 2.0f + 34.0f, 0.0f});
  UiParts::Label(engine, panel,
                 {.name = name + "Caption",
                  .text = "Coins",
                  .role = TextRole::Caption,
                  .anchor = UiParts::kLeft,
                  .size = {80.0f, 50.0f},
                  .offset = {102.0f, 0.0f}});
  // Takes the plain name; the panel, icon and caption add suffixes to it, which keeps the four
  // names distinct.
  return UiParts::Label(engine, panel,
                        {.name = name,
                         .text = "0",
                         .anchor = UiParts::kRight,
                         .size = {96.0f, 50.0f},
                         .offset = {-58.0f, 0.0f},
                         .colour = UiStyle::kGold});
}
