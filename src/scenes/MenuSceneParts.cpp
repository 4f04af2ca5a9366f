/*
 * Gives the menu pages a common look by calling `UiParts` with fixed sizes, colours and corner
 * positions. Offsets run from the anchor to the part's centre, with y upwards, so parts at the top
 * have a negative y. The back button and the coin panel share one margin and height, which lines
 * them up in opposite corners.
 */
#include "scenes/MenuSceneParts.h"

#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/UiParts.h"

namespace {
constexpr glm::vec2 kCornerButton{160.0f, 64.0f};
constexpr glm::vec2 kCornerMargin{24.0f, 24.0f};
}  // namespace

// The false leaves the page hidden until it is opened.
SceneObject& MenuSceneParts::Page(Engine& engine, SceneObject& canvas, const std::string& name) {
  return UiParts::Fill(engine, canvas, name, false);
}

SceneObject& MenuSceneParts::OpaquePage(Engine& engine, SceneObject& canvas, const std::string& name) {
  SceneObject& page = Page(engine, canvas, name);
  // Painted to take presses as well, so nothing behind the page can be pressed.
  UiParts::Paint(page, kPageBackground, true);
  return page;
}

Button& MenuSceneParts::MakeButton(Engine& engine, SceneObject& parent, const std::string& name,
                                   const std::string& label, glm::vec2 anchor, glm::vec2 size, glm::vec2 offset,
                                   const glm::vec4& colour, std::vector<std::function<void()>> onClick) {
  return UiParts::MakeButton(engine, parent, name, label, anchor, size, offset, colour, std::move(onClick));
}

Button& MenuSceneParts::BackButton(Engine& engine, SceneObject& page, const std::string& name,
                                   std::function<void()> onClick) {
  // Margin plus half the button's size gives its centre: 24 + 80 = 104 across and -24 - 32 = -56
  // down.
  const glm::vec2 offset{kCornerMargin.x + kCornerButton.x / 2.0f, -kCornerMargin.y - kCornerButton.y / 2.0f};
  return MakeButton(engine, page, name, "Back", UiParts::kTopLeft, kCornerButton, offset, kBack, {std::move(onClick)});
}

Text& MenuSceneParts::Title(Engine& engine, SceneObject& page, const std::string& name, const std::string& title) {
  return UiParts::Label(engine, page, name, title, 52, UiParts::kTop, {720.0f, 80.0f}, {0.0f, -60.0f}, kGold);
}

// Returns the number's text, not the panel, so that the page can update the balance; it reads "0"
// until then.
Text& MenuSceneParts::CoinDisplay(Engine& engine, SceneObject& page, const std::string& name) {
  const glm::vec2 size{240.0f, 64.0f};
  // Mirrors the back button from the right edge: -24 - 120 = -144 across, -56 down.
  SceneObject& panel = UiParts::Rect(engine, page, name + "Panel", UiParts::kTopRight, size,
                                     {-kCornerMargin.x - size.x / 2.0f, -kCornerMargin.y - size.y / 2.0f});
  UiParts::Paint(panel, kPanel, false);
  UiParts::Label(engine, panel, name + "Caption", "Coins", 26, {0.0f, 0.5f}, {100.0f, 50.0f}, {60.0f, 0.0f});
  return UiParts::Label(engine, panel, name, "0", 30, {1.0f, 0.5f}, {130.0f, 50.0f}, {-70.0f, 0.0f}, kGold);
}
