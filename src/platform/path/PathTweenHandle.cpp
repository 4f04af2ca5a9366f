/*
 * Forwards calls to a shared movement, with two levels of access. Controls go through a check that
 * the movement is still live, so late calls are ignored. Most readings need only that the movement
 * exists, so they keep working after it ends, and an empty handle gets fixed defaults.
 */
#include "platform/path/PathTweenHandle.h"

#include "platform/path/PathTween.h"

// Checked anew on each call, since the movement can end or lose its object between two calls.
PathTween* PathTweenHandle::Live() const { return tween_ && tween_->IsLive() ? tween_.get() : nullptr; }

bool PathTweenHandle::IsActive() const { return Live() != nullptr; }

bool PathTweenHandle::IsPaused() const {
  const PathTween* tween = Live();
  // False once the movement has ended, even if it was paused at that moment.
  return tween && tween->IsPaused();
}

bool PathTweenHandle::IsComplete() const { return tween_ && tween_->IsComplete(); }

bool PathTweenHandle::IsInitialized() const { return tween_ && tween_->IsInitialized(); }

void PathTweenHandle::Play() {
  if (PathTween* tween = Live()) tween->Play();
}

void PathTweenHandle::Pause() {
  if (PathTween* tween = Live()) tween->Pause();
}

void PathTweenHandle::Kill() {
  if (PathTween* tween = Live()) tween->Kill();
}

void PathTweenHandle::Initialize() {
  if (PathTween* tween = Live()) tween->Initialize();
}

void PathTweenHandle::GoToWaypoint(int point) {
  if (PathTween* tween = Live()) tween->GoToWaypoint(point);
}

void PathTweenHandle::Seek(double seconds) {
  if (PathTween* tween = Live()) tween->Seek(seconds);
}

float PathTweenHandle::ElapsedFraction() const { return tween_ ? tween_->ElapsedFraction() : 0.0f; }

double PathTweenHandle::Duration() const { return tween_ ? tween_->Duration() : 0.0; }

float PathTweenHandle::Length() const { return tween_ ? tween_->Length() : 0.0f; }

std::vector<float> PathTweenHandle::SegmentLengths() const {
  return tween_ ? tween_->SegmentLengths() : std::vector<float>{};
}

// An empty handle reports the normal scale of 1, not 0.
float PathTweenHandle::TimeScale() const { return tween_ ? tween_->TimeScale() : 1.0f; }

void PathTweenHandle::SetTimeScale(float scale) {
  if (PathTween* tween = Live()) tween->SetTimeScale(scale);
}
