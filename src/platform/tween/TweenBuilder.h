#pragma once
// Settings of a tween just made, chained: `Tweens::Of(engine).MoveLocal(obj, to, 0.5f).SetDelay(0.2f)
// .SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).OnComplete(fn)`. Converts to a `TweenHandle`.
// Settings take effect at the tween's next advance, so set them in the statement that makes it.
#include "platform/tween/Easing.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/ValueTrack.h"

#include <functional>
#include <memory>
#include <utility>

template <class V>
class TweenBuilder {
public:
  TweenBuilder(std::shared_ptr<Tween> tween, ValueTrack<V>& track) : tween_(std::move(tween)), track_(&track) {}

  // Starts from `value` instead of the target's value when the delay is over, and shows it at once
  // (a pop-in from zero scale is invisible during its delay). For a punch, the rest value.
  TweenBuilder& From(const V& value) {
    if (tween_->IsLive()) track_->StartFrom(value);
    return *this;
  }
  TweenBuilder& SetDelay(float seconds) {
    tween_->SetDelay(seconds);
    return *this;
  }
  TweenBuilder& SetEase(Easing easing) {
    tween_->SetEasing(std::move(easing));
    return *this;
  }
  // `count` legs in all; negative loops for ever.
  TweenBuilder& SetLoops(int count, LoopType type = LoopType::Restart) {
    tween_->SetLoops(count, type);
    return *this;
  }
  // Runs on unscaled time, delay included: it moves on while the time scale is 0.
  TweenBuilder& SetUnscaled(bool unscaled = true) {
    tween_->SetUnscaled(unscaled);
    return *this;
  }
  // Runs after the end value is applied; not when the tween is killed without completing or its
  // target goes.
  TweenBuilder& OnComplete(std::function<void()> callback) {
    tween_->SetOnComplete(std::move(callback));
    return *this;
  }

  TweenHandle Handle() const { return TweenHandle(tween_); }
  operator TweenHandle() const { return Handle(); }

private:
  std::shared_ptr<Tween> tween_;
  ValueTrack<V>* track_;
};
