#pragma once
// A timing bot for the player's animal, for demos, benchmarks and play-tests. It works the race
// control through the keyboard's race key, as a player would: it holds while a probe like the
// opponent's (a sphere of radius 2 swept 5 units ahead, against the "Obstacle" layer) sees nothing
// ahead, and lets go while it sees an obstacle (never over a jump gap, where letting go is a fall),
// after a crash and once the race is decided.
//
// It is a facility rather than a scene component so that it keeps playing through scene loads (the
// next level) once switched on. It acts where the window reports input, at the start of each frame.
#include "platform/object/FrameSystem.h"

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

  void PollPlatformEvents() override;

private:
  // Whether the player's animal should run now.
  bool WantsToRun() const;
  void Hold(bool hold);

  Engine& engine_;
  bool on_ = false;
  bool holding_ = false;
};
