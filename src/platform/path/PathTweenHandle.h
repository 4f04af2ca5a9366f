#pragma once
// A handle on one path movement, to steer and read it later. It shares the movement, so a movement
// that has completed, been killed or lost its object still answers what it was (its length, its
// duration, complete or not), while every control does nothing. An empty handle answers zeros.
#include <memory>
#include <utility>
#include <vector>

class PathTween;

class PathTweenHandle {
public:
  PathTweenHandle() = default;
  explicit PathTweenHandle(std::shared_ptr<PathTween> tween) : tween_(std::move(tween)) {}

  // Neither complete nor killed, and its object still there.
  bool IsActive() const;
  bool IsPaused() const;
  bool IsComplete() const;
  // The object has been placed on the path at least once.
  bool IsInitialized() const;

  void Play();
  void Pause();
  void Kill();
  // Places and turns the object where the movement is now (the start, if it has not moved yet).
  void Initialize();
  // Jumps to a point of the path and plays from there.
  void GoToWaypoint(int point);
  // Jumps to a moment of the movement, in seconds.
  void Seek(double seconds);

  // How far through the current leg, 0 to 1.
  float ElapsedFraction() const;
  double Duration() const;
  float Length() const;
  std::vector<float> SegmentLengths() const;
  float TimeScale() const;
  void SetTimeScale(float scale);

private:
  // The movement while it can still be steered, else null.
  PathTween* Live() const;

  std::shared_ptr<PathTween> tween_;
};
