/*
 * Carries the player's animal from placement through running to a crash or fall and back to a save
 * point. Trigger volumes change the camera view, the path rotation and the jump state, while the
 * physics step zooms the camera and settles a dead body. A crash does its immediate work in
 * OnContactBegin and leaves explodeNow for OnFrame, which fails the level once. animalDead ties
 * these together: it blocks further crashes and enables settling until
 * PlaceTheAnimalAtLastSavePoint clears it.
 */
#include "race/AnimalController.h"

#include "ads/AdScript.h"
#include "camera/ChangeCameras.h"
#include "camera/S_CameraShake.h"
#include "core/Selection.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "race/AiController.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalCrash.h"
#include "race/CheckPointsHandler.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/ObstacleZone.h"
#include "race/Obstacles.h"
#include "race/SavePoint.h"
#include "race/SoundManager.h"
#include "race/WaterRest.h"
#include "race/splineMove.h"

#include <spdlog/spdlog.h>

namespace {
constexpr int kHitStopFrames = 3;
constexpr float kShakeSeconds = 0.35f;
constexpr float kShakeAmount = 0.18f;
// The two changeCamIndex values that select a view; any other value leaves the view as it is.
constexpr int kObstacleView = 0;
constexpr int kDefaultView = 1;

// The obstacle views follow the obstacle kinds in the same order, right after the default view.
ChangeCameras::CameraMode ViewOf(Obstacles::ObstacleType type) {
  // Kind 0 maps to view 1, kind 1 to view 2, so a kind added to one enum needs its view at the
  // matching place in the other.
  return static_cast<ChangeCameras::CameraMode>(static_cast<int>(type) + 1);
}

void SetView(ChangeCameras::CameraMode mode) {
  if (auto* cameras = ChangeCameras::instance.Get())
    cameras->camMode = mode;
  else
    spdlog::debug("no camera views in the scene: view {} not selected", static_cast<int>(mode));
}
}  // namespace

void AnimalController::OnCreate() {
  instance = this;
  splinemove = GetComponent<splineMove>();
}

void AnimalController::OnFirstFrame() {
  if (auto* collider = animalCollider.Get()) collider->SetActive(false);
  rgBody = GetComponent<RigidBody>();
  mainCam = Camera::Main(GetEngine());
  if (auto* cam = mainCam.Get())
    initialCamFOV = cam->fieldOfView;
  else
    spdlog::warn("'{}': no main camera, the view will not zoom", Object().name);
  CallLater(&AnimalController::SetAnimalPlacement, 0.1);
  myAnims = Object().GetComponentInChildren<AnimalAnimations>();
  if (auto* game = GameController::instance.Get()) {
    raceTracker = game->playerRaceTracker;
    hitParticleEff = game->hitParticle;
  }
  if (auto* level = LevelController::instance.Get(); level && level->pathManager)
    pathmanager = level->pathManager->GetComponent<PathContainer>();
}

// Runs 0.1 s after the first frame: the animal is set moving and halted 0.3 s later. The collider
// comes back on even without a race controller.
void AnimalController::SetAnimalPlacement() {
  if (auto* game = GameController::instance.Get()) {
    game->MoveAnimal();
    game->CallLater(&GameController::StopAnimal, 0.3);
  } else {
    spdlog::warn("'{}': no race controller, the animal is not placed on its path", Object().name);
  }
  if (auto* collider = animalCollider.Get()) collider->SetActive(true);
}

// Settling needs both death and gravity, and uses the height GoDown stored. It comes before the
// camera check, so it works without a camera too.
void AnimalController::OnPhysicsStep() {
  if (RigidBody* body = rgBody.Get(); animalDead && body && body->useGravity)
    WaterRest::Settle(Object(), *body, restHeight_);
  Camera* cam = mainCam.Get();
  if (!cam) return;
  // At 15 degrees per second and a fixed step of 0.02 s, for example, the view changes by 0.3
  // degrees a step.
  const float step = static_cast<float>(incrementFOV * Time().FixedDeltaTime());
  const auto* game = GameController::instance.Get();
  if (game && game->canMoveAnimal) {
    // Widening may pass the target by less than one step and is set back on the next: from 60
    // towards 65 in steps of 0.3, the 17th reaches 65.1 and the 18th sets 65.
    if (cam->fieldOfView < targetFOV)
      cam->fieldOfView += step;
    else
      cam->fieldOfView = targetFOV;
  } else {
    cam->fieldOfView -= step;
    // Narrowing is clamped within the same step, so the view does not drop below its starting
    // value.
    if (cam->fieldOfView <= initialCamFOV) cam->fieldOfView = initialCamFOV;
  }
}

void AnimalController::OnTriggerEntered(const TriggerEvent& event) {
  Obstacles* zone = ObstacleZone::Enter(event, obstacle, &Obstacles::triggeredAlready, obstacleCount);
  // Without a zone from Enter, none of the tags below is acted on.
  if (!zone) return;
  // One volume may carry several of these tags.
  if (event.otherTag == "ChangeCam") {
    if (zone->changeCamIndex == kObstacleView)
      SetView(ViewOf(zone->obstacletype));
    else if (zone->changeCamIndex == kDefaultView)
      SetView(ChangeCameras::CameraMode::defaultView);
  }
  if (event.otherTag == "ChangeRot") {
    // Takes effect when the path movement is next built, at the next start from a save point.
    if (auto* follower = splinemove.Get()) {
      follower->pathMode = 0;
      follower->waypointRotation = splineMove::RotationType::all;
      follower->rotationTarget = &Object();
    } else {
      spdlog::warn("'{}': no path follower to switch to waypoint rotation", Object().name);
    }
  }
  if (event.otherTag == "InAir") {
    isInAir = true;
    ++airtriggerIndex;
  }
}

void AnimalController::GoDown() {
  const GameController* game = GameController::instance.Get();
  // The height is worked out once from where the animal is now, so this has to run before physics
  // moves the body. Without a race controller the water is passed as null.
  restHeight_ = WaterRest::RestHeight(game ? game->water.Get() : nullptr, Object().Position().y);
}

// Unlike a crash, this frees no constraints, knocks nothing and leaves explodeNow alone. Setting
// animalDead first also makes OnContactBegin ignore the landing, so a fall does not turn into a
// crash as well.
void AnimalController::FallAnimalFromAir() {
  animalDead = true;
  GoDown();
  if (auto* body = rgBody.Get()) body->useGravity = true;
  if (auto* game = GameController::instance.Get()) {
    game->isLevelFail = true;
    game->ShowResultPage(1.0f);
  } else {
    spdlog::warn("'{}' fell: no race controller to fail the level", Object().name);
  }
}

void AnimalController::OnContactBegin(const ContactEvent& event) {
  // Once dead, later contacts of the tumbling body do not start another crash.
  if (event.otherTag == "Ground" || animalDead) return;
  explodeNow = true;
  if (auto* sound = SoundManager::instance.Get())
    sound->PlayCrashSound();
  else
    spdlog::debug("'{}' crashed: no sound manager, no crash sound", Object().name);
  // Before the animal counts as dead, or the race controller would refuse to halt it.
  if (auto* game = GameController::instance.Get()) game->StopAnimal();
  if (auto* anims = myAnims.Get())
    anims->PlayAnimationClip(AnimalClip::dead);
  else
    spdlog::debug("'{}' crashed: no animation player for the dead clip", Object().name);
  animalDead = true;
  GoDown();
  // One halt is enough: AiController's ResumeCar refuses to run while the player's current animal
  // is dead.
  if (auto* opponent = AiController::instance.Get()) opponent->StopAnimal();
  AnimalCrash::Release(rgBody.Get());
  // Relies on the event carrying at least one contact.
  hitPos = event.contacts.front().point;
  AnimalCrash::Knock(Object(), hitPos);
  AnimalCrash::PlayHitParticle(hitParticleEff, hitPos);
  // The player feels the hit: the game stands still for a few frames and the view shakes.
  GetEngine().Time().HoldFrames(kHitStopFrames);
  if (auto* shake = S_CameraShake::instance.Get()) shake->Shake(kShakeSeconds, kShakeAmount);
  if (auto* ads = AdScript::_instance.Get()) ads->RunActions(AdScript::myPage::PrelevelFail, Selection::levelNumber);
}

void AnimalController::OnFrame() {
  // A pending StopForce marks a crash whose effect has already begun.
  if (explodeNow && !IsCallPending(&AnimalController::StopForce)) AnimalCrashEffect();
}

// Called once per crash, on the first frame that sees explodeNow. The result page gets 3 seconds
// here against 1 for a fall.
void AnimalController::AnimalCrashEffect() {
  CallLater(&AnimalController::StopForce, 0.3);
  if (auto* game = GameController::instance.Get()) {
    game->isLevelFail = true;
    game->ShowResultPage(3.0f);
  } else {
    spdlog::warn("'{}' crashed: no race controller to fail the level", Object().name);
  }
}

// The flag must drop here: with no StopForce pending any more, the next OnFrame would otherwise
// begin the effect again.
void AnimalController::StopForce() { explodeNow = false; }

// Stands the animal at the save point but does not start the path follower, and leaves the race
// controller's isLevelFail untouched.
void AnimalController::PlaceTheAnimalAtLastSavePoint() {
  SavePoint::Hold(rgBody.Get());
  SetView(ChangeCameras::CameraMode::defaultView);
  // Lets contacts count as crashes again and ends the settling in OnPhysicsStep.
  animalDead = false;
  // The last save point is one less than the count: an obstacleCount of 3 gives index 2.
  savepiontIndex = obstacleCount - 1;
  const auto* savePoints = CheckPointsHandler::instance.Get();
  const auto* follower = splinemove.Get();
  SavePoint::PlaceAt(Object(), savePoints ? savePoints->checkPoints : std::vector<Ref<SceneObject>>{}, savepiontIndex,
                     follower ? follower->pathContainer.Get() : nullptr);
  startFromCheckPoint = true;
}
