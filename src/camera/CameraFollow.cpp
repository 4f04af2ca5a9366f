#include "camera/CameraFollow.h"

#include "camera/Damping.h"
#include "platform/object/EulerAngles.h"
#include "platform/object/SceneObject.h"
#include "platform/physics/RigidBody.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace {
// The rig looks down on the animal a little when it binds.
constexpr float kBindPitchDegrees = 10.0f;
// Sideways speed at which the roll reaches `maximumTilt`.
constexpr float kFullTiltSpeed = 50.0f;
constexpr float kMaxRollDegrees = 10.0f;
// The rig aims this far above the animal's origin.
constexpr glm::vec3 kLookAtOffset{0.0f, 1.0f, 0.0f};
constexpr float kPivotRelaxRate = 5.0f;
// Below the track: how far the animal sinks before the rig is over it, how high it rises then, and
// the share of its distance it keeps behind the animal there (looking straight down has no heading).
constexpr float kSinkToOverhead = 4.0f;
constexpr float kOverheadRise = 8.0f;
constexpr float kFallenShareBehind = 0.15f;
// An animal whose up axis leans further than about 25 degrees from the vertical is off its feet.
constexpr float kUprightCosine = 0.9f;

// Moves `from` toward `to` by `share` of the way, the shorter way round.
float LerpAngle(float from, float to, float share) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta < 0.0f) delta += 360.0f;
  if (delta > 180.0f) delta -= 360.0f;
  return from + delta * damping::Clamp01(share);
}
}  // namespace

void CameraFollow::OnCreate() { instance = this; }

void CameraFollow::SetPlayerCar(SceneObject* player) {
  playerCar = player;
  GetPlayerCar();
}

void CameraFollow::GetPlayerCar() {
  SceneObject* car = playerCar.Get();
  if (!car) return;
  cameraMode = CameraMode::TPS;
  playerRigid = car->GetComponent<RigidBody>();
  Object().SetPosition(car->Position());
  Object().SetRotation(car->Rotation() * QuatFromEuler({kBindPitchDegrees, 0.0f, 0.0f}));
}

void CameraFollow::ChangeCamera(CameraMode mode) { cameraMode = mode; }

bool CameraFollow::Bound() const { return playerCar && playerRigid; }

void CameraFollow::OnFrame() {
  if (!Bound()) GetPlayerCar();
}

void CameraFollow::OnLateFrame() {
  if (!Bound() || !playerCar->ActiveSelf() || cameraMode != CameraMode::TPS) return;
  const auto dt = static_cast<float>(Time().DeltaTime());
  FollowThirdPerson(dt);
  RelaxPivot(dt);
}

void CameraFollow::FollowThirdPerson(float dt) {
  const SceneObject& car = *playerCar;
  SceneObject& rig = Object();

  // A crashed animal tumbles and lies on its side: its heading and its sideways speed then say nothing
  // about the way the race goes, and following them swings the view round. The rig keeps the heading
  // it had and does not roll until the animal is back on its feet.
  const bool upright =
      glm::dot(car.Rotation() * glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 1.0f, 0.0f)) >= kUprightCosine;
  const glm::vec3 velocity = car.InverseTransformDirection(playerRigid->Velocity());
  // Whole steps only: no roll at all below one unit per second of sideways speed.
  const float side = upright ? std::trunc(std::clamp(-velocity.x, -1.0f, 1.0f)) : 0.0f;
  tiltAngle = damping::Lerp(0.0f, maximumTilt * side, std::abs(velocity.x) / kFullTiltSpeed);

  const float wantedHeading = upright ? car.EulerAngles().y : rig.EulerAngles().y;
  // An animal that drops below the track is looked down on: the rig closes in over it and rises,
  // so that the bank it fell from does not hide it.
  const float sink = std::max(0.0f, lowestHeight - (car.Position().y + TPSHeight));
  const float behind = std::max(kFallenShareBehind, 1.0f - sink / kSinkToOverhead);
  const float wantedHeight = std::max(car.Position().y + TPSHeight, lowestHeight) + (1.0f - behind) * kOverheadRise;
  const float heading = LerpAngle(rig.EulerAngles().y, wantedHeading, TPSRotationDamping * dt);
  const float height = damping::Lerp(rig.Position().y, wantedHeight, TPSHeightDamping * dt);

  const glm::vec3 forward = QuatFromEuler({0.0f, heading, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f);
  glm::vec3 position = car.Position() - behind * TPSDistance * forward;
  position.y = height;
  rig.SetPosition(position);
  rig.LookAt(car.Position() + kLookAtOffset);

  glm::vec3 angles = rig.EulerAngles();
  angles.z = std::clamp(tiltAngle, -kMaxRollDegrees, kMaxRollDegrees);
  rig.SetEulerAngles(angles);
}

void CameraFollow::RelaxPivot(float dt) {
  const float share = kPivotRelaxRate * dt;
  collisionPos = damping::Lerp(collisionPos, glm::vec3(0.0f), share);
  // A still frame leaves the rotation alone: the all-zero start has no direction to interpolate from.
  if (dt != 0.0f) collisionRot = damping::Nlerp(collisionRot, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), share);
  SceneObject* pivotObject = pivot.Get();
  if (!pivotObject) {
    spdlog::debug("CameraFollow: no pivot to relax");
    return;
  }
  pivotObject->SetLocalPosition(damping::Lerp(pivotObject->LocalPosition(), collisionPos, share));
  pivotObject->SetLocalRotation(damping::Nlerp(pivotObject->LocalRotation(), collisionRot, share));
}
