#pragma once
// A timing bot for the player's animal, for demos, benchmarks and play-tests. It works the race
// control through the keyboard's race key, as a player would. It times the moving obstacles: it
// watches each obstacle of the level through one cycle (RaceAutopilotPlan), runs up to where the
// obstacle's parts could first reach the animal, and goes through once a run from there clears them.
// Anything else ahead on the "Obstacle" layer, an obstacle not yet watched through a cycle included,
// halts it while a probe like the opponent's (a sphere of radius 2 swept 5 units ahead) sees it. It
// never lets go over a jump gap, where letting go is a fall, and lets go after a crash and once the
// race is decided. A frame's watching and its probe ask of the same poses, in one batch of casts.
//
// It is a facility rather than a scene component so that it keeps playing through scene loads (the
// next level) once switched on. It acts where the window reports input, at the start of each frame.
#include "platform/object/FrameSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "race/RaceAutopilotPlan.h"

#include <optional>
#include <vector>

class Engine;

class RaceAutopilot final : public FrameSystem {
public:
  static constexpr float kProbeRadius = 2.0f;
  static constexpr float kProbeLength = 5.0f;

  explicit RaceAutopilot(Engine& engine) : engine_(engine) {}
  static RaceAutopilot& Of(Engine& engine);

  bool IsOn() const { return on_; }
  // Switching it off lets go of the race key if it holds it.
  void SetOn(bool on);
  bool Holding() const { return holding_; }

  FramePlace Place() const override { return FramePlace::autopilot; }
  void PollPlatformEvents() override;

private:
  // The plan of the level that runs now, made when a new level is seen.
  void Replan();
  // What the bot does this frame before it looks ahead: halts, runs whatever lies ahead, or leaves
  // it to what its probe meets.
  enum class Stance { halt, run, look };
  Stance StanceNow() const;
  // The probe's cast from the player's animal; asked only when the stance is to look.
  SphereCast ProbeCast() const;
  // Whether the player's animal should run now, its probe having met `ahead`.
  bool RunsPast(const std::vector<SphereCastHit>& ahead) const;
  void Hold(bool hold);

  Engine& engine_;
  bool on_ = false;
  bool holding_ = false;
  std::optional<RaceAutopilotPlan> plan_;
};
