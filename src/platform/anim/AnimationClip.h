#pragma once
// A named, procedural clip: keyframed curves on the transforms of an object's parts, addressed by the
// part's path below the object ("" is the object itself, "Body/Head" a descendant), sampled at a time.
//
// A clip sets only what it has curves for. Euler angles without a curve are read back from the part's
// rotation (or kept by the animator's `EulerPoses`), and a rotation can only tell a pitch (X) within
// ±90°: a clip that turns a part further about X gives it curves for all three angles.
#include "platform/anim/EulerPoses.h"
#include "platform/time/GameTime.h"
#include "platform/tween/Curve.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SceneObject;

// What happens when the time passes the clip's length.
enum class WrapMode {
  Once,      // holds its last pose; a clip player stops it there
  Loop,      // starts over
  PingPong,  // runs back to the start, then forth again
};

enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,  // local position
  EulerX,
  EulerY,
  EulerZ,  // local euler angles, degrees
  ScaleX,
  ScaleY,
  ScaleZ,  // local scale
};

class AnimationClip {
public:
  // A clip lasts at least one tick.
  AnimationClip(std::string name, double lengthSeconds, WrapMode wrap = WrapMode::Once);

  // Replaces the part's curve for that property. The curve's times are seconds of the clip; it needs at
  // least one key.
  AnimationClip& SetCurve(std::string partPath, AnimatedProperty property, Curve curve);

  const std::string& Name() const { return name_; }
  WrapMode Wrap() const { return wrap_; }
  double Length() const { return TicksToSeconds(length_); }
  bool Repeats() const { return wrap_ != WrapMode::Once; }
  // One run of the clip before it repeats: there and back for a ping-pong clip.
  Ticks CycleTicks() const { return wrap_ == WrapMode::PingPong ? 2 * length_ : length_; }

  // Poses the parts of `object` as the clip stands `elapsedTicks` after its start (wrapped by the wrap
  // mode). Parts that are missing are skipped.
  void Apply(SceneObject& object, double elapsedTicks) const;
  // The same, for an animator that poses the same parts frame after frame: `poses` keeps the euler
  // angles it gave them.
  void Apply(SceneObject& object, double elapsedTicks, EulerPoses& poses) const;

private:
  static constexpr std::size_t kPropertyCount = 9;
  struct PartCurves {
    std::string path;
    // Of the parts named before this one, the one whose path leads furthest down towards it (-1:
    // none), and where the rest of the path starts: the part is found from there, not from the top.
    int above = -1;
    std::size_t belowFrom = 0;
    std::array<std::optional<Curve>, kPropertyCount> curves;
    std::uint16_t animated = 0;  // a bit per property with a curve
  };

  // The clip's own time for a playhead `elapsedTicks` after its start, in seconds.
  double LocalSeconds(double elapsedTicks) const;
  // Finds the part from the one above it in `found` (the parts found so far in this pass).
  static SceneObject* FindPart(SceneObject& object, const PartCurves& part, SceneObject* const* found);
  static void Pose(SceneObject& part, const PartCurves& curves, float seconds, EulerPoses& poses);

  std::string name_;
  Ticks length_;
  WrapMode wrap_;
  std::vector<PartCurves> parts_;
};
