/*
 * Holds the animation back until a delayed call starts it, and prepares the crack alphas and the
 * collider for later calls. Creation finds the components and hides the cracks; the first frame
 * finds the collider and schedules the start. Later calls work through these references and check
 * each for null.
 */
#include "race/ObstacleController.h"

#include "platform/anim/AnimationController.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "race/RotateObject.h"

#include <spdlog/spdlog.h>

namespace {
// A crack is drawn untinted (white) in its own colour; only its see-through changes.
constexpr float kHiddenCrackAlpha = 0.0f;
constexpr float kShownCrackAlpha = 0.6f;
}  // namespace

void ObstacleController::OnCreate() {
  anim = GetComponent<AnimationController>();
  if (anim) anim->SetEnabled(false);
  MakeAlphaZero();
  // Unlike anim, a reference set beforehand stays when this object has no RotateObject.
  if (auto* rotating = GetComponent<RotateObject>()) rotateObj = rotating;
}

void ObstacleController::OnFirstFrame() {
  CallLater(&ObstacleController::EnableAnimator, enableAfter);
  // Replaces a collider set earlier; if none is found, the two collider switches only log.
  obstacleCollider = Object().GetComponentInChildren<MeshCollider>();
  if (anim) anim->SetSpeed(animSpeed);
}

void ObstacleController::EnableAnimator() {
  if (anim) anim->SetEnabled(true);
  if (rotateObj) rotateObj->SetEnabled(true);
  if (!anim && !rotateObj) spdlog::debug("ObstacleController on '{}': nothing to start", Object().name);
}

bool ObstacleController::HasCracks() const {
  // Other kinds, spiker_ground included, keep their crack alphas untouched by both hiding and
  // showing.
  return obsType == obstacleType::hammer || obsType == obstacleType::spiker_1;
}

void ObstacleController::MakeAlphaZero() {
  if (!HasCracks()) return;
  for (const Ref<MeshRenderer>& crack : cracks)
    if (crack) crack->material.baseColor.a = kHiddenCrackAlpha;
}

void ObstacleController::MakeAlphaOne() {
  if (!HasCracks()) return;
  StartSequence(ShowCracks());
}

Sequence ObstacleController::ShowCracks() {
  // The array is read as each crack's turn comes, as the scene may change it meanwhile.
  for (std::size_t i = 0; i < cracks.size(); ++i) {
    if (MeshRenderer* crack = cracks[i].Get())
      crack->material.baseColor.a = kShownCrackAlpha;
    else
      spdlog::debug("ObstacleController on '{}': crack {} is missing", Object().name, i);
    // A missing crack uses up its frame too: with three entries and the second null, the third
    // appears two frames after the first.
    co_await NextFrame();
  }
}

void ObstacleController::DisableObstacleCollider() {
  if (obstacleCollider)
    obstacleCollider->SetEnabled(false);
  else
    spdlog::debug("ObstacleController on '{}': no obstacle collider to switch off", Object().name);
}

void ObstacleController::EnableObstacleCollider() {
  if (obstacleCollider)
    obstacleCollider->SetEnabled(true);
  else
    spdlog::debug("ObstacleController on '{}': no obstacle collider to switch on", Object().name);
}
