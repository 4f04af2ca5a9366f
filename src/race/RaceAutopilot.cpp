/*
 * Turns what lies ahead of the player's animal into presses and releases of the race key. Each
 * poll while it is on renews the plan if needed, sends the plan's watch casts and its own probe as
 * one batch, hands the plan its hits and then decides. The decision comes last, so a record
 * completed in this frame already counts.
 */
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

// The key has to be released here, because polls return at once while the bot is off.
void RaceAutopilot::SetOn(bool on) {
  on_ = on;
  if (!on_) Hold(false);
}

void RaceAutopilot::PollPlatformEvents() {
  if (!on_) return;
  Replan();
  const Ticks now = engine_.Time().NowTicks();
  std::vector<SphereCast> casts;
  if (plan_) plan_->AddWatchCasts(now, casts);
  // Marks where the plan's casts end; the probe must come after them. With 6 watch casts, hits 0
  // to 5 go to the plan and the last one, hit list 6, is the probe's.
  const std::size_t watchCasts = casts.size();
  const Stance stance = StanceNow();
  if (stance == Stance::look) casts.push_back(ProbeCast());
  PhysicsWorld& world = engine_.Facility<PhysicsWorld>();
  const std::vector<std::vector<SphereCastHit>> hits = world.SphereCastBatch(casts);
  if (plan_) {
    plan_->TakeWatch(now, std::span(hits).first(watchCasts));
    plan_->FinishWatch(world, now);
  }
  // The last hit list is read only for the look stance, the one case where the probe was added;
  // otherwise the batch may be empty.
  Hold(stance == Stance::look ? RunsPast(hits.back()) : stance == Stance::run);
}

void RaceAutopilot::Replan() {
  const GameController* race = GameController::instance.Get();
  if (!race) {
    plan_.reset();
    return;
  }
  // A plan made before the level or its path was there matches no level, so it is made again each
  // frame until they are.
  if (!plan_ || !plan_->IsFor(LevelController::instance.Get())) plan_.emplace(*race);
}

RaceAutopilot::Stance RaceAutopilot::StanceNow() const {
  const GameController* race = GameController::instance.Get();
  if (!race || !race->currentAnimal) return Stance::halt;
  const AnimalController* animal = race->myAnimalController.Get();
  if (!animal || animal->animalDead || splineMove::playerWin || splineMove::aiWin) return Stance::halt;
  // Letting go over a jump gap drops the animal into the water: it holds on whatever lies ahead.
  if (animal->isInAir && animal->airtriggerIndex == 1) return Stance::run;
  // Reaching this point proves that the race, its animal and its controller exist; ProbeCast and
  // RunsPast use the race and the animal without checking.
  return Stance::look;
}

SphereCast RaceAutopilot::ProbeCast() const {
  // Sees the poses the last frame left, as the opponent's probe does in its own update.
  const SceneObject& body = *GameController::instance.Get()->currentAnimal.Get();
  return {body.Position(), kProbeRadius, body.Forward(), kProbeLength, LayerMask::GetMask({"Obstacle"})};
}

// One hit on something the plan does not time is enough to halt. Otherwise the plan decides, even
// with nothing hit, since it may want a halt that the probe gives no cause for.
bool RaceAutopilot::RunsPast(const std::vector<SphereCastHit>& ahead) const {
  for (const SphereCastHit& hit : ahead)
    if (!plan_ || !plan_->Times(*hit.object)) return false;
  if (!plan_) return true;
  const GameController& race = *GameController::instance.Get();
  const SceneObject& body = *race.currentAnimal.Get();
  const splineMove* follower = race.splinemoveRef.Get();
  // The plan divides an obstacle's period by this, so a frame of zero length is replaced by a
  // fixed one.
  const Ticks frame = SecondsToTicks(engine_.Time().DeltaTime());
  return plan_->Runs(body.Position(), follower ? follower->speed : 0.0f, engine_.Time().NowTicks(),
                     frame > 0 ? frame : kHeadlessFrameTicks);
}

// Only changes are pushed, so holding_ has to follow each push exactly.
void RaceAutopilot::Hold(bool hold) {
  if (hold == holding_) return;
  holding_ = hold;
  InputQueue::Of(engine_).PushKey(InputKey::RaceControl, hold);
}
