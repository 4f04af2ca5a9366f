#pragma once
// A weak handle on one tween, to pause, resume or kill it later. It outlives its tween safely: once
// the tween has ended every call does nothing.
#include <memory>
#include <utility>

class Tween;

class TweenHandle {
public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  // Still going: neither ended, killed, nor left without its target.
  bool IsActive() const;
  bool IsPaused() const;
  void Pause();
  void Play();
  // With `complete`, the target is put on the end value and the completion callback runs.
  void Kill(bool complete = false);

private:
  std::shared_ptr<Tween> Live() const;

  std::weak_ptr<Tween> tween_;
};
