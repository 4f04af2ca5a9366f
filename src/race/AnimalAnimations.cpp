/*
 * Callers ask for a clip by number, and the number is also the position of the clip's name in
 * animationNames. Outside the menu scene a request first stops what is playing and then queues the
 * new clip, so it takes over at once. The queueing step checks the list's length, so an animal
 * with fewer names logs a warning and plays nothing for the missing ones.
 */
#include "race/AnimalAnimations.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

namespace {
enum Clip { kIdle = 0, kWalk = 1, kRun = 2, kDead = 3, kWin = 4, kFail = 5, kSecondRun = 6 };
// The one animal with two run clips, taken in turn.
constexpr const char* kAlternatingAnimal = "CHICKEN";
}  // namespace

bool AnimalAnimations::InMenuScene() const { return GetEngine().ActiveSceneName() == "MenuScene"; }

void AnimalAnimations::OnFirstFrame() { thisAnim = GetComponent<ClipPlayer>(); }

void AnimalAnimations::OnActivate() {
  if (!InMenuScene()) return;
  // Fetched here too, so that idling in the menu does not depend on OnFirstFrame having run.
  thisAnim = GetComponent<ClipPlayer>();
  if (!thisAnim) {
    spdlog::warn("AnimalAnimations on '{}': no clip player to idle", Object().name);
    return;
  }
  if (animationNames.empty()) {
    spdlog::warn("AnimalAnimations on '{}': no idle clip named", Object().name);
    return;
  }
  thisAnim->Play(animationNames[kIdle]);
}

ClipPlayer* AnimalAnimations::Player() {
  // The race may ask for a clip before this component's first frame has taken the player.
  if (!thisAnim) thisAnim = GetComponent<ClipPlayer>();
  return thisAnim.Get();
}

void AnimalAnimations::PlayAnimationClip(int animClipIndex) {
  ClipPlayer* player = Player();
  if (!player) {
    spdlog::warn("AnimalAnimations on '{}': no clip player for clip {}", Object().name, animClipIndex);
    return;
  }
  // A queued clip waits for the one playing, and a looping clip would hold it back for good. In
  // the menu the current clip is left to go on.
  if (!InMenuScene()) player->Stop();
  switch (animClipIndex) {
    case kIdle:
    case kWalk:
    case kDead:
    case kWin:
    case kFail:
      QueueEntry(*player, animClipIndex);
      break;
    case kRun:
      if (Object().name != kAlternatingAnimal) {
        QueueEntry(*player, kRun);
      } else if (runIndex == 0) {
        // Starting from runIndex 0, the first run request plays entry 6 and sets the index to 1,
        // the second plays entry 2 and sets it back to 0.
        QueueEntry(*player, kSecondRun);
        runIndex = 1;
      } else if (runIndex == 1) {
        QueueEntry(*player, kRun);
        runIndex = 0;
      } else {
        spdlog::debug("AnimalAnimations on '{}': run index {} plays no run clip", Object().name, runIndex);
      }
      break;
    default:
      spdlog::debug("AnimalAnimations on '{}': no clip at index {}", Object().name, animClipIndex);
      break;
  }
}

void AnimalAnimations::QueueEntry(ClipPlayer& player, int entry) {
  // With six names, entries 0 to 5 pass and entry 6 is refused. The switch passes only its own
  // constants, so entry is not negative here.
  if (entry >= static_cast<int>(animationNames.size())) {
    spdlog::warn("AnimalAnimations on '{}': no clip name at entry {}", Object().name, entry);
    return;
  }
  player.PlayQueued(animationNames[static_cast<std::size_t>(entry)]);
}
