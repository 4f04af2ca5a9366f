#include "platform/tween/Tweens.h"

#include "platform/object/EulerAngles.h"
#include "platform/tween/LerpTrack.h"
#include "platform/tween/PunchTrack.h"

#include <cmath>
#include <utility>

// How each tween reads and writes its value on the target. A tween calls them only while the target
// lives, so the references they hold are always set when used.
namespace {

struct WorldPosition {
  using Value = glm::vec3;
  Ref<SceneObject> object;
  Value Read() const { return object->Position(); }
  void Set(const Value& position) const { object->SetPosition(position); }
};

struct LocalPosition {
  using Value = glm::vec3;
  Ref<SceneObject> object;
  Value Read() const { return object->LocalPosition(); }
  void Set(const Value& position) const { object->SetLocalPosition(position); }
};

struct LocalCoordinate {
  using Value = float;
  Ref<SceneObject> object;
  int index;
  Value Read() const { return object->LocalPosition()[index]; }
  void Set(Value coordinate) const {
    glm::vec3 position = object->LocalPosition();
    position[index] = coordinate;
    object->SetLocalPosition(position);
  }
};

struct LocalScale {
  using Value = glm::vec3;
  Ref<SceneObject> object;
  Value Read() const { return object->LocalScale(); }
  void Set(const Value& scale) const { object->SetLocalScale(scale); }
};

// Keeps the euler angles it first saw and changes only one of them: reading them back every frame
// could find another decomposition of the same rotation (past 90 degrees of pitch) and jump.
struct LocalAxisAngle {
  using Value = float;
  Ref<SceneObject> object;
  int index;
  float target;
  glm::vec3 angles{0.0f};
  bool anglesTaken = false;

  Value Read() {
    TakeAngles();
    return target + std::remainder(angles[index] - target, 360.0f);
  }
  void Set(Value degrees) {
    TakeAngles();
    angles[index] = degrees;
    object->SetLocalEulerAngles(angles);
  }
  void TakeAngles() {
    if (anglesTaken) return;
    angles = object->LocalEulerAngles();
    anglesTaken = true;
  }
};

struct FloatProperty {
  using Value = float;
  std::function<float()> get;
  std::function<void(float)> set;
  Value Read() const { return get(); }
  void Set(Value value) const { set(value); }
};

// A rotation punch turns away from the rest rotation and back; the rest is kept as the quaternion it
// was, so the punch ends exactly on it rather than on a round trip through euler angles.
struct PunchedRotation {
  using Value = glm::vec3;
  Ref<SceneObject> object;
  glm::quat rest{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 restAngles{0.0f};

  Value Read() {
    rest = object->LocalRotation();
    restAngles = EulerFromQuat(rest);
    return restAngles;
  }
  void Set(const Value& angles) const { object->SetLocalRotation(rest * QuatFromEuler(angles - restAngles)); }
};

int IndexOf(Tweens::Axis axis) { return static_cast<int>(axis); }

}  // namespace

template <class Track>
TweenBuilder<typename Track::Value> Tweens::Add(EngineObject& target, std::unique_ptr<Track> track, float duration) {
  Track& typed = *track;
  auto tween = std::make_shared<Tween>(time_, &target, std::move(track), duration);
  tweens_.push_back(tween);
  return {std::move(tween), typed};
}

TweenBuilder<glm::vec3> Tweens::Move(SceneObject& object, const glm::vec3& to, float duration) {
  return Add(object, std::make_unique<LerpTrack<WorldPosition>>(WorldPosition{&object}, to), duration);
}

TweenBuilder<glm::vec3> Tweens::MoveLocal(SceneObject& object, const glm::vec3& to, float duration) {
  return Add(object, std::make_unique<LerpTrack<LocalPosition>>(LocalPosition{&object}, to), duration);
}

TweenBuilder<float> Tweens::MoveLocalX(SceneObject& object, float to, float duration) {
  return Add(object, std::make_unique<LerpTrack<LocalCoordinate>>(LocalCoordinate{&object, 0}, to), duration);
}

TweenBuilder<float> Tweens::MoveLocalY(SceneObject& object, float to, float duration) {
  return Add(object, std::make_unique<LerpTrack<LocalCoordinate>>(LocalCoordinate{&object, 1}, to), duration);
}

TweenBuilder<glm::vec3> Tweens::Scale(SceneObject& object, const glm::vec3& to, float duration) {
  return Add(object, std::make_unique<LerpTrack<LocalScale>>(LocalScale{&object}, to), duration);
}

TweenBuilder<float> Tweens::RotateLocalAxis(SceneObject& object, Axis axis, float toDegrees, float duration) {
  LocalAxisAngle access{&object, IndexOf(axis), toDegrees};
  return Add(object, std::make_unique<LerpTrack<LocalAxisAngle>>(std::move(access), toDegrees), duration);
}

TweenBuilder<float> Tweens::Value(EngineObject& owner, std::function<float()> get, std::function<void(float)> set,
                                  float to, float duration) {
  FloatProperty access{std::move(get), std::move(set)};
  return Add(owner, std::make_unique<LerpTrack<FloatProperty>>(std::move(access), to), duration);
}

TweenBuilder<glm::vec3> Tweens::PunchPosition(SceneObject& object, const glm::vec3& amount, float duration,
                                              int oscillations) {
  return Add(object, std::make_unique<PunchTrack<LocalPosition>>(LocalPosition{&object}, amount, oscillations),
             duration);
}

TweenBuilder<glm::vec3> Tweens::PunchScale(SceneObject& object, const glm::vec3& amount, float duration,
                                           int oscillations) {
  return Add(object, std::make_unique<PunchTrack<LocalScale>>(LocalScale{&object}, amount, oscillations), duration);
}

TweenBuilder<glm::vec3> Tweens::PunchRotation(SceneObject& object, const glm::vec3& amount, float duration,
                                              int oscillations) {
  return Add(object, std::make_unique<PunchTrack<PunchedRotation>>(PunchedRotation{&object}, amount, oscillations),
             duration);
}

bool Tweens::IsTweening(const EngineObject& target) const {
  for (const auto& tween : tweens_)
    if (tween->IsLiveOn(target) && !tween->IsPaused()) return true;
  return false;
}

void Tweens::Kill(const EngineObject& target, bool complete) {
  // By index over the tweens there were at the call: completion callbacks may add more.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Tween& tween = *tweens_[i];
    if (tween.IsLiveOn(target)) tween.End(complete);
  }
}

void Tweens::AdvanceTweens(const GameTime& /*time*/) {
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) tweens_[i]->Advance();
  // Every tween that lost its target was advanced above and marked ended; those started since have
  // live targets.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return tween->IsEnded(); });
}
