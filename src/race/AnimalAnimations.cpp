/*
 * Turns a clip index into a name from animationNames and queues that clip on the object's clip
 * player. The enum values double as positions in that list, so its order must match AnimalClip.
 * The player is looked up on demand, because clips can be requested before the first frame, and
 * missing players or names are logged and skipped.
 */
#include "race/AnimalAnimations.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/object/Engine.h"

#include <spdlog/spdlog.h>

namespace {
// The entry of `animationNames` that holds the alternating animal's second run clip.
constexpr int kSecondRunEntry = 6;
constexpr int Entry(AnimalClip clip) { return static_cast<int>(clip); }
// The one animal with two run clips, taken in turn.
constexpr const char* kAlternatingAnimal = "CHICKEN";
}  // namespace

bool AnimalAnimations::InMenuScene() const { return GetEngine().ActiveSceneName() == "MenuScene"; }

void AnimalAnimations::OnFirstFrame() { thisAnim = GetComponent<ClipPlayer>(); }

void AnimalAnimations::OnActivate() {
  if (!InMenuScene()) return;
  // Activation can come before OnFirstFrame, so the player is fetched here too.
  thisAnim = GetComponent<ClipPlayer>();
  if (!thisAnim) {
    spdlog::warn("AnimalAnimations on '{}': no clip player to idle", Object().name);
    return;
  }
  if (animationNames.empty()) {
    spdlog::warn("AnimalAnimations on '{}': no idle clip named", Object().name);
    return;
  }
  thisAnim->Play(animationNames[Entry(AnimalClip::idle)]);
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
  // Outside the menu the current clip is cut so the queued one need not wait for it to end. This
  // happens before the index is checked, so an unknown index still stops the current clip.
  if (!InMenuScene()) player->Stop();
  switch (static_cast<AnimalClip>(animClipIndex)) {
    case AnimalClip::idle:
    case AnimalClip::walk:
    case AnimalClip::dead:
    case AnimalClip::win:
    case AnimalClip::fail: QueueEntry(*player, animClipIndex); break;
    case AnimalClip::run:
      if (Object().name != kAlternatingAnimal) {
        QueueEntry(*player, Entry(AnimalClip::run));
      } else if (runIndex == 0) {
        QueueEntry(*player, kSecondRunEntry);
        runIndex = 1;
      } else if (runIndex == 1) {
        QueueEntry(*player, Entry(AnimalClip::run));
        runIndex = 0;
      } else {
        spdlog::debug("AnimalAnimations on '{}': run index {} plays no run clip", Object().name, runIndex);
      }
      break;
    default: spdlog::debug("AnimalAnimations on '{}': no clip at index {}", Object().name, animClipIndex); break;
  }
}

void AnimalAnimations::QueueEntry(ClipPlayer& player, int entry) {
  // Only the upper bound is tested, since the callers pass enum values or kSecondRunEntry. With
  // six names, entry 6 is refused with a warning, yet runIndex still advances and the next run
  // plays entry 2.
  if (entry >= static_cast<int>(animationNames.size())) {
    spdlog::warn("AnimalAnimations on '{}': no clip name at entry {}", Object().name, entry);
    return;
  }
  player.PlayQueued(animationNames[static_cast<std::size_t>(entry)]);
}
