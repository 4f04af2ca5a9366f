/*
 * Starts an endless scale tween on a randomly drawn button when shown and ends it when hidden.
 * `randomNum` ties the two together and must not change in between, or the wrong button would be
 * stopped.
 */
#include "menu/RandomButtonsTween.h"

#include "platform/object/SceneObject.h"
#include "platform/os/Random.h"
#include "platform/tween/Tweens.h"

#include <spdlog/spdlog.h>

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
}  // namespace

void RandomButtonsTween::OnActivate() {
  randomNum = Random::Range(0, static_cast<int>(buttons.size()));
  SceneObject* chosen = Chosen();
  if (!chosen) {
    spdlog::warn("RandomButtonsTween on '{}': no button {} to pulse", Object().name, randomNum);
    return;
  }
  Tweens::Of(GetEngine())
      .Scale(*chosen, {kPulseScale, kPulseScale, chosen->LocalScale().z}, kPulseSeconds)
      .SetEase(Ease::InBack)
      .SetLoops(-1, LoopType::Yoyo);
}

void RandomButtonsTween::OnDeactivate() {
  SceneObject* chosen = Chosen();
  if (!chosen) return;
  Tweens::Of(GetEngine()).Kill(*chosen);
  // Killing the tween can leave the button at mid-pulse size, so its scale is set back to 1.
  chosen->SetLocalScale(glm::vec3(1.0f));
}

SceneObject* RandomButtonsTween::Chosen() const {
  // With an empty list no index passes, so there is nothing to pulse or stop.
  if (randomNum < 0 || randomNum >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[static_cast<std::size_t>(randomNum)].Get();
}
