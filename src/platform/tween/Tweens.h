#pragma once
// The tween facility: animates positions, scales, rotations, opacity and plain values of live objects
// over time, advanced once per frame after delayed calls. Each tween holds its target weakly and ends
// silently with it. Callbacks may start and kill tweens freely: a tween started during the pass first
// moves at the next one, and ended tweens are dropped only after the pass.
//
//   Tweens::Of(engine).Scale(popup, popup.LocalScale(), 0.5f).From(glm::vec3(0)).SetEase(Ease::OutBack);
//   Tweens::Of(engine).Fade(image, 1.0f, 1.0f).SetUnscaled();
#include "platform/object/Engine.h"
#include "platform/object/FrameSystem.h"
#include "platform/object/Ref.h"
#include "platform/object/SceneObject.h"
#include "platform/tween/TweenBuilder.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Tweens final : public FrameSystem {
public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  // Swings of a punch unless told otherwise.
  static constexpr int kPunchOscillations = 5;

  explicit Tweens(Engine& engine) : time_(engine.Time()) {}
  static Tweens& Of(Engine& engine) { return engine.Facility<Tweens>(); }

  // Positions: world, local, and one local coordinate alone (the others stay free to change).
  TweenBuilder<glm::vec3> Move(SceneObject& object, const glm::vec3& to, float duration);
  TweenBuilder<glm::vec3> MoveLocal(SceneObject& object, const glm::vec3& to, float duration);
  TweenBuilder<float> MoveLocalX(SceneObject& object, float to, float duration);
  TweenBuilder<float> MoveLocalY(SceneObject& object, float to, float duration);
  TweenBuilder<glm::vec3> Scale(SceneObject& object, const glm::vec3& to, float duration);
  // The local euler angle about one axis, in degrees; the other two angles stay as they were at the
  // start. Without `From` the start angle is taken within half a turn of the target: the short way.
  TweenBuilder<float> RotateLocalAxis(SceneObject& object, Axis axis, float toDegrees, float duration);
  // Any float. It lives as long as `owner`; `get` and `set` are called only while it does.
  TweenBuilder<float> Value(EngineObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                            float duration);
  // The opacity of any element with `float Opacity() const` and `void SetOpacity(float)` (an image, a
  // text, an opacity group). The element is the target.
  template <class C>
  TweenBuilder<float> Fade(C& element, float to, float duration);

  // Punches: a decaying spring oscillation of `amount` around the rest value (the value at the start),
  // ending exactly on it. Position and scale are local; rotation turns by up to `amount` degrees
  // (local euler angles) from the rest rotation.
  TweenBuilder<glm::vec3> PunchPosition(SceneObject& object, const glm::vec3& amount, float duration,
                                        int oscillations = kPunchOscillations);
  TweenBuilder<glm::vec3> PunchScale(SceneObject& object, const glm::vec3& amount, float duration,
                                     int oscillations = kPunchOscillations);
  TweenBuilder<glm::vec3> PunchRotation(SceneObject& object, const glm::vec3& amount, float duration,
                                        int oscillations = kPunchOscillations);

  // A tween on the target that is waiting out its delay or playing; paused ones do not count.
  bool IsTweening(const EngineObject& target) const;
  // Ends every tween of the target. With `complete` each is put on its end value and its completion
  // callback runs; tweens those callbacks start survive.
  void Kill(const EngineObject& target, bool complete = false);

  FramePlace Place() const override { return FramePlace::tweens; }
  void AdvanceTweens(const GameTime& time) override;

private:
  template <class Track>
  TweenBuilder<typename Track::Value> Add(EngineObject& target, std::unique_ptr<Track> track, float duration);

  const GameTime& time_;
  // Shared so handles can watch a tween weakly; each tween sits at a fixed address while the list grows.
  std::vector<std::shared_ptr<Tween>> tweens_;
};

template <class C>
TweenBuilder<float> Tweens::Fade(C& element, float to, float duration) {
  const Ref<C> ref(&element);
  auto get = [ref] { return ref->Opacity(); };
  auto set = [ref](float opacity) { ref->SetOpacity(opacity); };
  return Value(element, std::move(get), std::move(set), to, duration);
}
