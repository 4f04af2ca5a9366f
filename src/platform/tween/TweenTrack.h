#pragma once
// What a tween animates. The tween calls these only while its target lives.
class TweenTrack {
public:
  virtual ~TweenTrack() = default;
  // Takes the start value from the target, once, when the tween's delay is over (unless a start was
  // given).
  virtual void Begin() = 0;
  // Sets the target's value at eased progress `position`: 0 is the start, 1 the end; overshooting
  // curves go beyond both.
  virtual void Apply(float position) = 0;
};
