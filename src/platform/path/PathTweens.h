#pragma once
// The path-tween facility: moves objects along paths of points, advanced once per frame with the
// tweens. Each movement holds its object weakly and ends silently with it. Callbacks may start, steer
// and kill movements freely: one started during the pass first moves at the next, and ended ones are
// dropped only after the pass.
//
//   PathTweenHandle run = PathTweens::Of(engine).Start(animal, {.points = points, .speedOrDuration = 20.0f});
//   run.Pause();
#include "platform/object/Engine.h"
#include "platform/object/FrameSystem.h"
#include "platform/object/SceneObject.h"
#include "platform/path/PathSettings.h"
#include "platform/path/PathTweenHandle.h"

#include <memory>
#include <vector>

class PathTween;

class PathTweens final : public FrameSystem {
public:
  explicit PathTweens(Engine& engine) : time_(engine.Time()) {}
  static PathTweens& Of(Engine& engine) { return engine.Facility<PathTweens>(); }

  // Builds a movement of `object` and plays it. Without points nothing is built: a warning is logged
  // and the handle is empty.
  PathTweenHandle Start(SceneObject& object, PathSettings settings);

  FramePlace Place() const override { return FramePlace::pathTweens; }
  void AdvanceTweens(const GameTime& time) override;

private:
  const GameTime& time_;
  std::vector<std::shared_ptr<PathTween>> tweens_;
};
