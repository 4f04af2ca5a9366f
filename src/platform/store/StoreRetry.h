#pragma once
// Keeps the store's unsaved writes moving: every few seconds of the device's clock it asks the
// installed store to try them again, and the first time the store says it cannot save, the player is
// told once with a toast that progress is kept but cannot be saved right now.
#include "platform/object/FrameSystem.h"
#include "platform/time/GameTime.h"

class Engine;

class StoreRetry final : public FrameSystem {
public:
  static constexpr double kRetrySeconds = 5.0;
  static constexpr const char* kCannotSaveToast =
      "Your progress cannot be saved right now. The game keeps it and saves it as soon as it can.";

  explicit StoreRetry(Engine& engine) : engine_(engine) {}
  static StoreRetry& Of(Engine& engine);

  FramePlace Place() const override { return FramePlace::storeRetry; }
  void PollPlatformEvents() override;

private:
  Engine& engine_;
  Ticks nextRetry_ = 0;
  bool told_ = false;
};
