/*
 * Drives the opponent through two timed chains that share animalDead, explodeNow and tapped. After
 * the first frame, Init starts the path follower and halts it again, so it stands waiting until
 * canMoveAi is raised. From then on OnFrame resumes it and then probes ahead, so a halt from the
 * probe wins within the same frame. A contact switches to the crash chain: OnContactBegin,
 * CrashCarEffect, StopForce, RegenerateAi, which ends by clearing animalDead so that OnFrame can
 * resume the run from the save point.
 */
#include "race/AiController.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Slider.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/AnimalCrash.h"
#include "race/CheckPointsHandler_AI.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/ObstacleProbe.h"
#include "race/ObstacleZone.h"
#include "race/Obstacles.h"
#include "race/RaceTracker.h"
#include "race/SavePoint.h"
#include "race/splineMove.h"

#include <spdlog/spdlog.h>

#include <optional>

namespace {
// The crash push: an explosion at the opponent's own position, as an immediate change of velocity.
constexpr float kCrashPushForce = 0.8f;
constexpr float kCrashPushRadius = 0.1f;

// Without a level controller the pause counts as off.
bool RandomPauseRuns() {
  const auto* level = LevelController::instance.Get();
  return level && level->stopAi;
}

// A missing race controller, animal or AnimalController counts as not down, so the opponent keeps
// running.
bool PlayerAnimalDown() {
  const auto* game = GameController::instance.Get();
  const SceneObject* player = game ? game->currentAnimal.Get() : nullptr;
  const auto* controller = player ? player->GetComponent<AnimalController>() : nullptr;
  return controller && controller->animalDead;
}

void PlayClip(const Ref<AnimalAnimations>& anims, AnimalClip clip) {
  if (auto* player = anims.Get())
    player->PlayAnimationClip(clip);
  else
    spdlog::debug("opponent: no animation player for clip {}", static_cast<int>(clip));
}
}  // namespace

void AiController::OnCreate() { instance = this; }

void AiController::OnFirstFrame() {
  splinemove = GetComponent<splineMove>();
  rgBody = GetComponent<RigidBody>();
  // The path starts 0.1 s after the first frame and, through Init, is halted 0.3 s later, at about
  // 0.4 s.
  CallLater(&AiController::Init, 0.1);
  myAnims = Object().GetComponentInChildren<AnimalAnimations>();
  layermask = LayerMask::GetMask({"Obstacle"});
  if (auto* game = GameController::instance.Get()) hitParticleEff = game->hitParticle;
}

void AiController::Init() {
  StartAi();
  CallLater(&AiController::StopAnimal, 0.3);
  if (auto* game = GameController::instance.Get()) racetracker = game->aiRaceTracker;
}

void AiController::StartAi() {
  if (animalDead) return;
  if (auto* follower = splinemove.Get())
    follower->StartMove();
  else
    spdlog::warn("opponent '{}' has no path follower", Object().name);
  if (!tapped) PlayClip(myAnims, AnimalClip::run);
}

// Does nothing once animalDead is set, so a crash has to call it before raising that flag.
// Clearing tapped lets the next ResumeCar start the run clip again.
void AiController::StopAnimal() {
  if (animalDead) return;
  if (auto* follower = splinemove.Get())
    follower->Pause(0.0f);
  else
    spdlog::warn("opponent '{}' has no path follower to halt", Object().name);
  PlayClip(myAnims, AnimalClip::idle);
  tapped = false;
}

// OnFrame calls this every frame while the opponent may move, so tapped keeps the run clip from
// being restarted each time.
void AiController::ResumeCar() {
  if (animalDead || PlayerAnimalDown() || splineMove::aiWin) return;
  auto* follower = splinemove.Get();
  if (follower)
    follower->Resume();
  else
    spdlog::warn("opponent '{}' has no path follower to resume", Object().name);
  if (startFromCheckPoint) {
    if (follower) follower->AiStartMoveFromCheckPoint();
    // Save points count from 0: with an obstacleCount of 3 the bar goes to save point 2.
    SetBarToSavePoint(obstacleCount - 1);
  }
  if (!tapped) PlayClip(myAnims, AnimalClip::run);
  tapped = true;
}

void AiController::SetBarToSavePoint(int savePoint) {
  const auto* savePoints = CheckPointsHandler_AI::instance.Get();
  const std::optional<float> progress =
      SavePoint::ProgressAt(savePoints ? savePoints->checkPointPos : std::vector<float>{}, savePoint);
  const auto* tracker = racetracker.Get();
  Slider* bar = tracker ? tracker->slider.Get() : nullptr;
  if (!bar) {
    spdlog::warn("opponent '{}': no progress bar to set at save point {}", Object().name, savePoint);
    return;
  }
  // Without a progress value for this save point the bar stays where it is.
  if (progress) bar->SetValue(*progress);
}

void AiController::OnFrame() {
  // Comes before the animalDead check because the push is applied while the animal is dead.
  if (explodeNow) CrashCarEffect();
  if (animalDead || !canMoveAi) return;
  if (!(RandomPauseRuns() && splineMove::aiWin && splineMove::playerWin)) ResumeCar();
  ProbeAhead();
}

// Normally only hits on the obstacle layer halt the opponent; once the level has failed, a hit on
// any layer does. While the random pause runs, no hit halts it.
void AiController::ProbeAhead() {
  const auto* game = GameController::instance.Get();
  const bool levelFailed = game && game->isLevelFail;
  for (const SphereCastHit& hit : ObstacleProbe::Sweep(*this))
    if ((hit.object->layer == ObstacleProbe::kObstacleLayer || levelFailed) && !RandomPauseRuns()) StopAnimal();
}

void AiController::OnTriggerEntered(const TriggerEvent& event) {
  // Passes a flag member of its own, apart from the triggeredAlready that the player's animal
  // passes.
  ObstacleZone::Enter(event, obstacle, &Obstacles::triggeredAlready_Ai, obstacleCount);
}

void AiController::OnContactBegin(const ContactEvent& event) {
  if (event.otherTag == "Ground" || animalDead) return;
  // The halt must precede animalDead, and the dead clip must follow the halt, which plays the idle
  // clip.
  StopAnimal();
  animalDead = true;
  explodeNow = true;
  AnimalCrash::Release(rgBody.Get());
  PlayClip(myAnims, AnimalClip::dead);
  hitPos = event.contacts.front().point;
  AnimalCrash::Knock(Object(), hitPos);
  AnimalCrash::PlayHitParticle(hitParticleEff, hitPos);
}

// Runs every frame while explodeNow is set, so the push repeats for about half a second, while the
// part below the pending check runs once per crash.
void AiController::CrashCarEffect() {
  if (auto* body = rgBody.Get())
    body->AddExplosionForce(kCrashPushForce, Object().Position(), kCrashPushRadius, 0.0f, ForceMode::VelocityChange);
  else
    spdlog::warn("opponent '{}' has no rigid body to push", Object().name);
  // A pending StopForce marks a crash whose push has already begun.
  if (IsCallPending(&AiController::StopForce)) return;
  // StopForce comes after 0.5 s and RegenerateAi 3 s later. Queued again on each frame, they would
  // bring the animal back several times.
  CallLater(&AiController::StopForce, 0.5);
  if (auto* game = GameController::instance.Get()) game->isLevelFail = true;
}

void AiController::StopForce() {
  explodeNow = false;
  CallLater(&AiController::RegenerateAi, 3.0);
}

void AiController::RegenerateAi() {
  SavePoint::Hold(rgBody.Get());
  animalDead = false;
  savepiontIndex = obstacleCount - 1;
  const auto* savePoints = CheckPointsHandler_AI::instance.Get();
  const auto* follower = splinemove.Get();
  SavePoint::PlaceAt(Object(), savePoints ? savePoints->checkPoints : std::vector<Ref<SceneObject>>{}, savepiontIndex,
                     follower ? follower->pathContainer.Get() : nullptr);
  // Tells the next ResumeCar to restart the path from the save point and to set the progress bar
  // to match.
  startFromCheckPoint = true;
}
