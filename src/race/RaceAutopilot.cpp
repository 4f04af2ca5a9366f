#include "race/RaceAutopilot.h"

#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/splineMove.h"

RaceAutopilot& RaceAutopilot::Of(Engine& engine) { return engine.Facility<RaceAutopilot>(); }

void RaceAutopilot::SetOn(bool on) {
  on_ = on;
  if (!on_) Hold(false);
}

void RaceAutopilot::PollPlatformEvents() {
  if (!on_) return;
  Replan();
  if (plan_) plan_->Watch(engine_.Facility<PhysicsWorld>(), engine_.Time().NowTicks());
  Hold(WantsToRun());
}

void RaceAutopilot::Replan() {
  const GameController* race = GameController::instance.Get();
  if (!race) {
    plan_.reset();
    return;
  }
  if (!plan_ || !plan_->IsFor(LevelController::instance.Get())) plan_.emplace(*race);
}

bool RaceAutopilot::WantsToRun() const {
  const GameController* race = GameController::instance.Get();
  if (!race || !race->currentAnimal) return false;
  const AnimalController* animal = race->myAnimalController.Get();
  if (!animal || animal->animalDead || splineMove::playerWin || splineMove::aiWin) return false;
  // Letting go over a jump gap drops the animal into the water: it holds on whatever lies ahead.
  if (animal->isInAir && animal->airtriggerIndex == 1) return true;
  const SceneObject& body = *race->currentAnimal.Get();
  // Sees the poses the last frame left, as the opponent's probe does in its own update.
  for (const SphereCastHit& hit : engine_.Facility<PhysicsWorld>().SphereCastAll(
           body.Position(), kProbeRadius, body.Forward(), kProbeLength, LayerMask::GetMask({"Obstacle"})))
    if (!plan_ || !plan_->Times(*hit.object)) return false;
  if (!plan_) return true;
  const splineMove* follower = race->splinemoveRef.Get();
  const Ticks frame = SecondsToTicks(engine_.Time().DeltaTime());
  return plan_->Runs(body.Position(), follower ? follower->speed : 0.0f, engine_.Time().NowTicks(),
                     frame > 0 ? frame : kHeadlessFrameTicks);
}

void RaceAutopilot::Hold(bool hold) {
  if (hold == holding_) return;
  holding_ = hold;
  InputQueue::Of(engine_).PushKey(InputKey::RaceControl, hold);
}
