#pragma once
// The device's short on-screen messages: a toast line shows for 2 s of unscaled time over the game,
// a newer one replacing an older one. Every toast of the run is kept for the dump. Main thread only.
#include "platform/object/FrameSystem.h"
#include "platform/time/GameTime.h"

#include <optional>
#include <string>
#include <vector>

class Engine;

struct Toast {
  std::string text;
  // Unscaled time when it was shown.
  Ticks shownAt = 0;
};

class Toasts final : public FrameSystem {
public:
  FramePlace Place() const override { return FramePlace::service; }
  static constexpr double kShortDuration = 2.0;

  explicit Toasts(Engine& engine) : engine_(engine) {}
  static Toasts& Of(Engine& engine);

  void Show(std::string text);
  // The toast on screen now, if any.
  std::optional<Toast> OnScreen() const;
  const std::vector<Toast>& Shown() const { return shown_; }

private:
  Engine& engine_;
  std::vector<Toast> shown_;
};
