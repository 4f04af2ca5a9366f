#pragma once
// One movement of an object along a path: its clock, where the object is on the path at each moment,
// and the reports of points reached, ends reached and completion.
//
// Time is counted in ticks as the gap between successive clock readings, times the movement's own
// time scale, so a 2 s movement made during a frame ends on the 120th headless frame after. Paused
// time is not counted. Each movement leg (the whole path, or one way of a back-and-forth) runs the
// easing from 0 to 1 over the duration; a backward leg retraces the forward one.
//
// Reports come only from `Advance`, in travel order, each point once per pass over it, however many
// points (or ends) one advance passes. A callback may pause, seek, kill or replace the movement: after
// a seek, a jump or a kill the rest of that advance's reports are dropped, as they belong to a
// position the movement has left.
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/path/PathSettings.h"
#include "platform/path/PathShape.h"
#include "platform/time/GameTime.h"

#include <cstdint>
#include <functional>
#include <vector>

class PathTween {
public:
  // The object is not touched until the first advance (or `Initialize`, `Seek`, `GoToWaypoint`).
  // `settings.points` must not be empty.
  PathTween(const GameTime& time, SceneObject& object, PathSettings settings);
  PathTween(const PathTween&) = delete;
  PathTween& operator=(const PathTween&) = delete;

  // Neither complete nor killed, and its object still there.
  bool IsLive() const { return !ended_ && object_.IsSet(); }
  bool IsPaused() const { return paused_; }
  bool IsComplete() const { return complete_; }
  // The object has been placed on the path at least once.
  bool IsInitialized() const { return initialized_; }

  void Play() { paused_ = false; }
  void Pause() { paused_ = true; }
  // Ends it without completing: no more reports. A complete movement stays complete.
  void Kill();
  // Places and turns the object where the movement is now (the start, if it has not moved yet)
  // without reporting anything or changing whether it plays.
  void Initialize();
  // Jumps to point `point` on the current leg and plays; that point is reported at the next advance.
  void GoToWaypoint(int point);
  // Jumps to `seconds` into the movement (legs of a back-and-forth count on); points at or ahead of
  // the new place are reported as they are reached.
  void Seek(double seconds);

  // How far through the current leg, 0 to 1; 1 once complete.
  float ElapsedFraction() const;
  // Of one leg, in seconds of the movement's own time.
  double Duration() const { return TicksToSeconds(duration_); }
  float Length() const { return shape_.Length(); }
  std::vector<float> SegmentLengths() const { return shape_.SegmentLengths(); }
  float TimeScale() const { return timeScale_; }
  // Multiplies game time for this movement; negative scales are taken as 0.
  void SetTimeScale(float scale);

  // Brings the movement up to the clock, places the object and reports; false once it has ended.
  bool Advance();
  // Lets go of whatever the callbacks hold, once the movement has ended and its advances are over.
  void ReleaseCallbacks();

private:
  int LegAt(Ticks at) const;
  static bool IsForward(int leg) { return leg % 2 == 0; }
  float DistanceAt(Ticks at) const;
  Ticks TicksToReach(int leg, int point) const;
  glm::vec3 HeadingAt(float distance, bool forward) const;
  void Place(Ticks at);
  void ResetReports();
  void StartLeg(int leg);
  // Each returns false when a callback has moved the movement elsewhere or ended it.
  bool ReportUpTo(float distance);
  bool ReportRestOfLeg();
  bool ReportPoint();
  bool Notify(const std::function<void()>& callback);

  const GameTime& time_;
  Ref<SceneObject> object_;
  // The points have gone into the shape.
  PathSettings settings_;
  PathShape shape_;
  Ticks duration_;
  Ticks elapsed_ = 0;
  Ticks lastClock_;
  float timeScale_ = 1.0f;
  // The leg being reported and the next point it will report: rising on forward legs, falling on
  // backward ones.
  int reportLeg_ = 0;
  int nextPoint_ = 0;
  // Changes whenever the movement jumps or is killed, so a report loop can tell it has been overtaken.
  std::uint32_t generation_ = 0;
  // The generation the advance under way started with.
  std::uint32_t advanceGeneration_ = 0;
  bool paused_ = false;
  bool ended_ = false;
  bool complete_ = false;
  bool initialized_ = false;
};
