/*
 * Each call locks the weak reference afresh and acts only on a tween that is still live, so
 * holding a handle does not keep a finished tween in memory.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/tween/Tween.h"

std::shared_ptr<Tween> TweenHandle::Live() const {
  std::shared_ptr<Tween> tween = tween_.lock();
  return tween && tween->IsLive() ? tween : nullptr;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

bool TweenHandle::IsPaused() const {
  const std::shared_ptr<Tween> tween = Live();
  return tween && tween->IsPaused();
}

void TweenHandle::Pause() {
  if (const std::shared_ptr<Tween> tween = Live()) tween->SetPaused(true);
}

void TweenHandle::Play() {
  if (const std::shared_ptr<Tween> tween = Live()) tween->SetPaused(false);
}

void TweenHandle::Kill(bool complete) {
  // The local shared pointer keeps the tween in existence until End returns, even while its
  // completion callback runs.
  if (const std::shared_ptr<Tween> tween = Live()) tween->End(complete);
}
