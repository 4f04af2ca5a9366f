#pragma once
// One running tween: when it plays (delay, duration, loops, game or unscaled time), how its progress
// is shaped (the easing), what it animates (the track) and what runs when it completes.
//
// Time is counted in ticks as the gap between the clock readings of successive advances, so a tween
// made during a frame has progressed 0 at that frame's pass and a 0.5 s tween ends on the 30th frame
// after, like a 0.5 s delayed call. Paused time is not counted.
#include "platform/object/EngineObject.h"
#include "platform/object/Ref.h"
#include "platform/time/GameTime.h"
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTrack.h"

#include <functional>
#include <memory>

class Tween {
public:
  // The tween ends silently once `target` is gone. Without a target it runs until it ends or is
  // killed (its owner must outlive it).
  Tween(const GameTime& time, EngineObject* target, std::unique_ptr<TweenTrack> track, double durationSeconds);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  void SetDelay(double seconds);
  void SetEasing(Easing easing) { easing_ = std::move(easing); }
  // `count` legs in all (0 and 1 both play once); a negative count loops for ever.
  void SetLoops(int count, LoopType type);
  void SetUnscaled(bool unscaled);
  void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
  void SetPaused(bool paused) { paused_ = paused; }

  // Not ended, not killed, and its target (if any) still there.
  bool IsLive() const;
  // Ended by completion, kill, or (once advanced) the loss of its target.
  bool IsEnded() const { return ended_; }
  bool IsPaused() const { return paused_; }
  bool IsLiveOn(const EngineObject& target) const;

  // Brings the tween up to the clock; returns false once it has ended.
  bool Advance();
  // Ends the tween. With `complete` the target is put on the end value (where the last leg ends; for
  // endless loops the end of a forward leg) and the completion callback runs.
  void End(bool complete);

private:
  Ticks ClockNow() const;
  void ApplyAt(Ticks playing);

  const GameTime& time_;
  Ref<EngineObject> target_;
  bool hasTarget_;
  std::unique_ptr<TweenTrack> track_;
  Easing easing_;
  std::function<void()> onComplete_;
  Ticks duration_;
  Ticks delay_ = 0;
  Ticks elapsed_ = 0;
  Ticks lastClock_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool paused_ = false;
  bool begun_ = false;
  bool ended_ = false;
};
