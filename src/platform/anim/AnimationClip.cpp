#include "platform/anim/AnimationClip.h"

#include "platform/object/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {
// The values of the curves from `first` on, and which of the three have one.
glm::bvec3 Sample(glm::vec3& value, const auto& part, std::size_t first, float seconds) {
  glm::bvec3 animated(false);
  if ((part.animated >> first & 7u) == 0) return animated;
  for (int axis = 0; axis < 3; ++axis)
    if (const auto& curve = part.curves[first + static_cast<std::size_t>(axis)]) {
      value[axis] = curve->Evaluate(seconds);
      animated[axis] = true;
    }
  return animated;
}

// Bit for bit, so that a skipped write leaves exactly what the write would have.
bool Same(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Parts found in one pass before they are posed; a clip with more finds them on the heap.
constexpr std::size_t kPartsOnStack = 32;
}  // namespace

AnimationClip::AnimationClip(std::string name, double lengthSeconds, WrapMode wrap)
    : name_(std::move(name)), length_(std::max<Ticks>(1, SecondsToTicks(lengthSeconds))), wrap_(wrap) {}

AnimationClip& AnimationClip::SetCurve(std::string partPath, AnimatedProperty property, Curve curve) {
  auto part = std::find_if(parts_.begin(), parts_.end(), [&](const PartCurves& p) { return p.path == partPath; });
  if (part == parts_.end()) {
    PartCurves added;
    added.path = std::move(partPath);
    // "Body/Neck/Head" comes from "Body/Neck" when that came first: the walk down goes through it.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      const std::string& upper = parts_[i].path;
      if (!upper.empty() && upper.size() + 1 < added.path.size() && upper.size() >= added.belowFrom &&
          added.path.compare(0, upper.size(), upper) == 0 && added.path[upper.size()] == '/') {
        added.above = static_cast<int>(i);
        added.belowFrom = upper.size() + 1;
      }
    }
    part = parts_.insert(parts_.end(), std::move(added));
  }
  part->curves[static_cast<std::size_t>(property)] = std::move(curve);
  part->animated |= static_cast<std::uint16_t>(1u << static_cast<unsigned>(property));
  return *this;
}

double AnimationClip::LocalSeconds(double elapsedTicks) const {
  const double length = static_cast<double>(length_);
  const double elapsed = std::max(0.0, elapsedTicks);
  double local = elapsed;
  switch (wrap_) {
    case WrapMode::Once: local = std::min(elapsed, length); break;
    case WrapMode::Loop: local = std::fmod(elapsed, length); break;
    case WrapMode::PingPong:
      local = std::fmod(elapsed, 2.0 * length);
      if (local > length) local = 2.0 * length - local;
      break;
  }
  return local / static_cast<double>(kTicksPerSecond);
}

void AnimationClip::Apply(SceneObject& object, double elapsedTicks) const {
  EulerPoses fresh;
  Apply(object, elapsedTicks, fresh);
}

void AnimationClip::Apply(SceneObject& object, double elapsedTicks, EulerPoses& poses) const {
  const float seconds = static_cast<float>(LocalSeconds(elapsedTicks));
  // Posing moves parts but never changes the hierarchy, so a part found stays found for the pass.
  SceneObject* onStack[kPartsOnStack];
  std::vector<SceneObject*> onHeap(parts_.size() > kPartsOnStack ? parts_.size() : 0);
  SceneObject** found = onHeap.empty() ? onStack : onHeap.data();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    found[i] = FindPart(object, parts_[i], found);
    if (found[i]) Pose(*found[i], parts_[i], seconds, poses);
  }
}

SceneObject* AnimationClip::FindPart(SceneObject& object, const PartCurves& part, SceneObject* const* found) {
  if (part.path.empty()) return &object;
  if (part.above < 0) return object.FindChild(part.path);
  SceneObject* upper = found[part.above];
  return upper ? upper->FindChild(std::string_view(part.path).substr(part.belowFrom)) : nullptr;
}

void AnimationClip::Pose(SceneObject& part, const PartCurves& curves, float seconds, EulerPoses& poses) {
  // A part already where the clip puts it is left alone: its world pose, and what depends on it, stand.
  glm::vec3 position = part.LocalPosition();
  if (glm::any(Sample(position, curves, static_cast<std::size_t>(AnimatedProperty::PositionX), seconds)) &&
      !Same(position, part.LocalPosition()))
    part.SetLocalPosition(position);
  glm::vec3 angles(0.0f);
  if (const glm::bvec3 set = Sample(angles, curves, static_cast<std::size_t>(AnimatedProperty::EulerX), seconds);
      glm::any(set))
    poses.SetAngles(part, angles, set);
  glm::vec3 scale = part.LocalScale();
  if (glm::any(Sample(scale, curves, static_cast<std::size_t>(AnimatedProperty::ScaleX), seconds)) &&
      !Same(scale, part.LocalScale()))
    part.SetLocalScale(scale);
}
