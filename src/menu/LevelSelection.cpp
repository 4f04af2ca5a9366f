/*
 * Shows which levels of the chosen family are open and starts a race from a press on one. Each
 * activation locks every button, then opens as many as the family's stored count allows, leaving
 * out levels with a recorded fault. A press repeats both tests itself, the fault before the count,
 * and an open level shows the loading overlay and schedules the race scene.
 */
#include "menu/LevelSelection.h"

#include "ads/AdScript.h"
#include "core/FamilyCodes.h"
#include "menu/MenuUi.h"
#include "platform/object/Engine.h"
#include "platform/os/Toasts.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

#include <spdlog/spdlog.h>

#include <string>

#include <algorithm>
#include <optional>

namespace {
constexpr float kGridShiftSeconds = 1.0f;
constexpr int kLockOverlayChild = 1;

SceneObject* LockOverlay(const Ref<Button>& level) {
  return level ? level->Object().Child(kLockOverlayChild) : nullptr;
}

// The chosen family's unlocked-level count; none before the player has chosen a family.
// Why level n cannot be played, or nothing.
const std::string* FaultOf(const std::vector<std::string>& faults, int level) {
  // Levels count from 1 and entries from 0, so level 3 reads entry 2. A level outside the list has
  // no recorded fault, so an empty list holds nothing back.
  if (level < 1 || level > static_cast<int>(faults.size())) return nullptr;
  const std::string& fault = faults[static_cast<std::size_t>(level - 1)];
  return fault.empty() ? nullptr : &fault;
}

std::optional<int> UnlockedCount() {
  const auto family = FamilyCodes::FromAnimalTypeIndex(Selection::animalTypeIndex);
  if (!family) return std::nullopt;
  return Prefs::GetInt(FamilyCodes::LevelKey(*family));
}
}  // namespace

std::string LevelSelection::DamagedLevelToast(int level) {
  return "Level " + std::to_string(level) +
         " cannot be played: its data in levels.json is damaged. "
         "Reinstalling the game repairs it.";
}

void LevelSelection::OnCreate() { _instance = this; }

void LevelSelection::OnActivate() {
  CheckLevelImages();
  UpdateCoinText();
  if (auto* ads = AdScript::_instance.Get()) ads->RunActions(AdScript::myPage::levelSelection, 1);
}

void LevelSelection::CheckLevelImages() {
  // Everything is locked first, so the early return below and the levels skipped for a fault need
  // no locking of their own.
  for (const Ref<Button>& level : levels)
    if (SceneObject* lock = LockOverlay(level)) lock->SetActive(true);
  const std::optional<int> count = UnlockedCount();
  if (!count) {
    spdlog::info("LevelSelection: no family chosen (animalTypeIndex {}), every level stays locked",
                 Selection::animalTypeIndex);
    return;
  }
  // After the last level is won the count is one past the last button: every level is open.
  const int open = std::min(*count, static_cast<int>(levels.size()));
  // With a count of 3 and a fault on level 2, i runs from 0 to 2 and only levels 1 and 3 lose
  // their overlay.
  for (int i = 0; i < open; ++i)
    if (SceneObject* lock = LockOverlay(levels[static_cast<std::size_t>(i)]); lock && !FaultOf(levelFaults, i + 1))
      lock->SetActive(false);
}

void LevelSelection::SelectLevel(int currentLevel) {
  // This writes through to Selection::levelNumber, which is how the choice outlives this scene;
  // LoadInGame passes no level.
  levelNumber = currentLevel;
  if (const std::string* fault = FaultOf(levelFaults, currentLevel)) {
    spdlog::error("LevelSelection: level {} stays locked: {}", currentLevel, *fault);
    Toasts::Of(GetEngine()).Show(DamagedLevelToast(currentLevel));
  } else if (const std::optional<int> count = UnlockedCount()) {
    // With a count of 3, level 4 is refused and the toast names level 3 as the one to win.
    if (*count < currentLevel) {
      spdlog::info("LevelSelection: level {} is locked ({} open)", currentLevel, *count);
      MenuUi::SayWhy(GetEngine(), "Win level " + std::to_string(currentLevel - 1) + " to open this one");
    } else {
      MenuUi::Show(loading, true);
      CallLater(&LevelSelection::LoadInGame, kRaceLoadDelay);
    }
  } else {
    spdlog::info("LevelSelection: no family chosen, level {} does not start", currentLevel);
  }
  MenuUi::PlayClick("LevelSelection");
}

void LevelSelection::LoadInGame() { GetEngine().LoadScene("InGame"); }

void LevelSelection::ShiftGrid(float x) {
  // The target is an absolute position, so pressing the same arrow twice does not shift the grid
  // further.
  if (SceneObject* content = levelsContent.Get())
    Tweens::Of(GetEngine()).MoveLocalX(*content, x, kGridShiftSeconds).SetEase(Ease::Linear);
  else
    spdlog::warn("LevelSelection: no level grid to shift");
}

void LevelSelection::NextClicked() { ShiftGrid(kSecondPositionX); }

void LevelSelection::PreviousClicked() { ShiftGrid(kFirstPositionX); }

void LevelSelection::UpdateCoinText() { MenuUi::ShowCoins(totalCoinText); }
