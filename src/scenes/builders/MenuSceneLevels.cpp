/*
 * Builds the level selection page: a grid of numbered buttons wider than its window, two covers
 * that hide what lies outside, and the controls on top. The order of creation is the order of
 * drawing, so the grid must come first, then the covers, then the title, arrows and icons, and the
 * loading overlay last. LevelSelection is the shared hub: it receives the grid, the buttons, the
 * coin text and the overlay, and the arrows and level buttons call back into it. The list of
 * faults also sets how many levels there are.
 */
#include "scenes/builders/MenuSceneLevels.h"

#include "menu/LevelSelection.h"
#include "menu/PageHandler.h"
#include "platform/object/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/builders/MenuSceneParts.h"
#include "scenes/builders/MoreGamesIconBar.h"
#include "scenes/builders/UiParts.h"

#include <spdlog/spdlog.h>

#include <string>

namespace {
// With the gaps below, neighbouring buttons stand 25 apart across and 40 apart down.
constexpr glm::vec2 kLevelButton{100.0f, 100.0f};
constexpr float kColumnGap = 125.0f;
constexpr float kRowGap = 140.0f;
constexpr int kColumns = 5;
// The window the grid shows through: one grid position's buttons, with a margin.
constexpr float kWindowHalfWidth = 330.0f;
// Wide enough to hide the other grid position beside the window; a larger distance between
// positions may need a wider cover.
constexpr float kCoverWidth = 2000.0f;
}  // namespace

SceneObject& MenuSceneLevels::Build(Engine& engine, SceneObject& canvas, PageHandler& pages,
                                    const std::vector<std::string>& levelFaults) {
  SceneObject& page = MenuSceneParts::OpaquePage(engine, canvas, "LevelSelectionPage");
  auto* selection = page.AddComponent<LevelSelection>();
  // Must be set before the grid is built, which reads it to label each lock. The grid gets its
  // level count from the same list, so every index has an entry.
  selection->levelFaults = levelFaults;
  selection->levelsContent = &BuildGrid(engine, page, *selection, static_cast<int>(levelFaults.size()));

  for (float side : {-1.0f, 1.0f}) {
    // As tall as the page, so its sky lines up with the page's own.
    SceneObject& cover = UiParts::Fill(engine, page, side < 0.0f ? "LevelsCoverLeft" : "LevelsCoverRight");
    auto* rect = cover.AddComponent<RectTransform>();
    rect->anchorMin = {0.5f, 0.0f};
    rect->anchorMax = {0.5f, 1.0f};
    rect->sizeDelta = {kCoverWidth, 0.0f};
    // The offset is to the cover's centre: 330 + 1000 = 1330, so the right cover begins exactly at
    // the window's edge, 330, and the left one mirrors it.
    rect->SetAnchoredPosition({side * (kWindowHalfWidth + kCoverWidth / 2.0f), 0.0f});
    UiParts::PageBackground(cover);
  }

  MenuSceneParts::Title(engine, page, "LevelsTitle", "Choose a Level");
  MenuSceneParts::BackButton(engine, page, "LevelsBackButton",
                             MenuSceneParts::Call(pages, &PageHandler::CloseLevelsPage));
  selection->totalCoinText = &MenuSceneParts::CoinDisplay(engine, page, "LevelsCoinsText");
  // The arrows stand at 440 to either side, which is over the covers, so they have to be created
  // after them to be seen and pressed.
  UiParts::MakeButton(engine, page,
                      {.name = "LevelsPreviousButton",
                       .icon = UiIcon::Previous,
                       .size = {100.0f, 100.0f},
                       .offset = {-kWindowHalfWidth - 110.0f, -20.0f},
                       .onClick = {MenuSceneParts::Call(*selection, &LevelSelection::PreviousClicked)}});
  UiParts::MakeButton(engine, page,
                      {.name = "LevelsNextButton",
                       .icon = UiIcon::Next,
                       .size = {100.0f, 100.0f},
                       .offset = {kWindowHalfWidth + 110.0f, -20.0f},
                       .onClick = {MenuSceneParts::Call(*selection, &LevelSelection::NextClicked)}});
  // Over the covers, under the loading overlay.
  MoreGamesIconBar::Build(engine, page, "LevelsIconBar");
  selection->loading = &UiParts::LoadingOverlay(engine, page, "LevelLoading");
  return page;
}

SceneObject& MenuSceneLevels::BuildGrid(Engine& engine, SceneObject& page, LevelSelection& selection, int levelCount) {
  // Only logged: the extra buttons are still built, in a third group further right. Level 21 is
  // the first of them.
  if (levelCount > 2 * kLevelsPerPosition)
    spdlog::error("LevelSelectionPage: {} levels, but the grid's two positions show only {}", levelCount,
                  2 * kLevelsPerPosition);
  SceneObject& content = UiParts::Rect(engine, page, "LevelsContent",
                                       {.size = {2.0f * kWindowHalfWidth, 2.0f * kRowGap}, .offset = {0.0f, -20.0f}});
  // The second ten stand this far to the right of the first, so shifting the grid by
  // kSecondPositionX brings them to the middle of the window.
  const float positionWidth = -LevelSelection::kSecondPositionX;
  for (int index = 0; index < levelCount; ++index) {
    const int level = index + 1;
    const int inPosition = index % kLevelsPerPosition;
    // Integer division picks the grid position and the row, the remainders pick the column, and
    // both are centred on the window. Level 8 has index 7: column 2 is the middle one and row 1
    // the lower, giving x 0 and y -70. Level 15 has index 14, so it lies one position to the
    // right, in column 4 of the upper row: x is positionWidth + 250 and y is 70.
    const glm::vec2 offset{positionWidth * static_cast<float>(index / kLevelsPerPosition) +
                               kColumnGap * static_cast<float>(inPosition % kColumns - kColumns / 2),
                           kRowGap * (0.5f - static_cast<float>(inPosition / kColumns))};
    const std::string name = "Level" + std::to_string(level);
    Button& button = UiParts::MakeButton(engine, content,
                                         {.name = name + "Button",
                                          .label = std::to_string(level),
                                          .size = kLevelButton,
                                          .offset = offset,
                                          .tone = ButtonTone::Go,
                                          .onClick = {[ref = Ref<LevelSelection>(&selection), level] {
                                            // The click holds a Ref and not a plain pointer, so a
                                            // press after the selection has gone does nothing. The
                                            // level number is captured by value, as the loop moves
                                            // on.
                                            if (LevelSelection* target = ref.Get()) target->SelectLevel(level);
                                          }}});
    // Child 1 of the button, after its label. It lets presses through: a locked level still takes the
    // press (and only clicks). It dims the number, and says why along the button's foot, clear of it.
    SceneObject& lock = UiParts::Fill(engine, button.Object(), name + "Lock");
    Image& shade = UiParts::Paint(lock, {0.06f, 0.06f, 0.16f, 0.7f}, false);
    // Taken from the button's own image, so the shade keeps to the button's rounded corners if
    // that style changes.
    shade.cornerRadius = button.Object().GetComponent<Image>()->cornerRadius;
    UiParts::Icon(engine, lock, name + "LockIcon", UiIcon::Lock, 30.0f, {30.0f, 30.0f});
    // Chosen once, while building. Every button gets a lock overlay, damaged or not; which of them
    // are shown is not decided here.
    const bool damaged = !selection.levelFaults.at(static_cast<std::size_t>(index)).empty();
    UiParts::Label(engine, lock,
                   {.name = name + "LockLabel",
                    .text = damaged ? "Damaged" : "Locked",
                    .role = TextRole::Tiny,
                    .anchor = UiParts::kBottom,
                    .size = {kLevelButton.x, 24.0f},
                    .offset = {0.0f, 13.0f},
                    .colour = {0.85f, 0.85f, 0.85f, 1.0f}});
    // Kept in level order: entry 0 is level 1, the same indexing as levelFaults.
    selection.levels.emplace_back(&button);
  }
  return content;
}
