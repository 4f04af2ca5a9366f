#include "race/StartingGate.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"

#include <spdlog/spdlog.h>

namespace {
// Opens the gate even when the countdown's "GO" comes late.
constexpr double kOpenAfterSeconds = 3.0;
}  // namespace

void StartingGate::OnFirstFrame() {
  anim = GetComponent<AnimationController>();
  if (anim && anim->Enabled()) anim->SetEnabled(false);
  CallLater(&StartingGate::EnableAnimator, kOpenAfterSeconds);
}

void StartingGate::EnableAnimator() {
  if (anim)
    anim->SetEnabled(true);
  else
    spdlog::warn("StartingGate on '{}': no animation to open the gate", Object().name);
}
