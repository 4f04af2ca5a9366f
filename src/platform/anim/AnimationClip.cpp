#include "platform/anim/AnimationClip.h"

#include "platform/object/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// Overrides the components of `value` that have a curve from `first` on; true if any had one.
bool Override(glm::vec3& value, const auto& curves, std::size_t first, float seconds) {
  bool animated = false;
  for (int axis = 0; axis < 3; ++axis)
    if (const auto& curve = curves[first + static_cast<std::size_t>(axis)]) {
      value[axis] = curve->Evaluate(seconds);
      animated = true;
    }
  return animated;
}
}  // namespace

AnimationClip::AnimationClip(std::string name, double lengthSeconds, WrapMode wrap)
    : name_(std::move(name)), length_(std::max<Ticks>(1, SecondsToTicks(lengthSeconds))), wrap_(wrap) {}

AnimationClip& AnimationClip::SetCurve(std::string partPath, AnimatedProperty property, Curve curve) {
  auto part = std::find_if(parts_.begin(), parts_.end(), [&](const PartCurves& p) { return p.path == partPath; });
  if (part == parts_.end()) part = parts_.insert(parts_.end(), PartCurves{std::move(partPath), {}});
  part->curves[static_cast<std::size_t>(property)] = std::move(curve);
  return *this;
}

double AnimationClip::LocalSeconds(double elapsedTicks) const {
  const double length = static_cast<double>(length_);
  const double elapsed = std::max(0.0, elapsedTicks);
  double local = elapsed;
  switch (wrap_) {
  case WrapMode::Once:
    local = std::min(elapsed, length);
    break;
  case WrapMode::Loop:
    local = std::fmod(elapsed, length);
    break;
  case WrapMode::PingPong:
    local = std::fmod(elapsed, 2.0 * length);
    if (local > length) local = 2.0 * length - local;
    break;
  }
  return local / static_cast<double>(kTicksPerSecond);
}

void AnimationClip::Apply(SceneObject& object, double elapsedTicks) const {
  const float seconds = static_cast<float>(LocalSeconds(elapsedTicks));
  for (const PartCurves& part : parts_) {
    SceneObject* target = part.path.empty() ? &object : object.FindChild(part.path);
    if (target) Pose(*target, part, seconds);
  }
}

void AnimationClip::Pose(SceneObject& part, const PartCurves& curves, float seconds) {
  glm::vec3 position = part.LocalPosition();
  if (Override(position, curves.curves, static_cast<std::size_t>(AnimatedProperty::PositionX), seconds))
    part.SetLocalPosition(position);
  glm::vec3 angles = part.LocalEulerAngles();
  if (Override(angles, curves.curves, static_cast<std::size_t>(AnimatedProperty::EulerX), seconds))
    part.SetLocalEulerAngles(angles);
  glm::vec3 scale = part.LocalScale();
  if (Override(scale, curves.curves, static_cast<std::size_t>(AnimatedProperty::ScaleX), seconds))
    part.SetLocalScale(scale);
}
