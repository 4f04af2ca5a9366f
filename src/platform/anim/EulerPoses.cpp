#include "platform/anim/EulerPoses.h"

#include "platform/object/EulerAngles.h"
#include "platform/object/SceneObject.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

const std::array<glm::vec3, 3> kAxes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};

// Bit for bit: -0 and 0 make turns that differ in a sign, and the rotation kept must be the very one.
bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

bool Same(const glm::quat& a, const glm::quat& b) {
  return Same(a.w, b.w) && Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

}  // namespace

EulerPoses::Posed* EulerPoses::Find(const SceneObject& part) {
  // Parts come in the same order frame after frame: the one after the last is most likely next.
  if (++next_ >= parts_.size()) next_ = 0;
  if (next_ < parts_.size() && parts_[next_].part == &part) return &parts_[next_];
  auto found = std::find_if(parts_.begin(), parts_.end(), [&](const Posed& p) { return p.part == &part; });
  if (found == parts_.end()) return nullptr;
  next_ = static_cast<std::size_t>(found - parts_.begin());
  return &*found;
}

void EulerPoses::SetAngles(SceneObject& part, const glm::vec3& degrees, const glm::bvec3& set) {
  Posed* posed = Find(part);
  // Still as posed here: nothing else turned the part since.
  const bool holds = posed && Same(posed->rotation, part.LocalRotation());
  glm::vec3 angles = degrees;
  if (!glm::all(set)) {
    const glm::vec3 kept = holds ? posed->degrees : part.LocalEulerAngles();
    for (int axis = 0; axis < 3; ++axis)
      if (!set[axis]) angles[axis] = kept[axis];
  }
  if (!posed) {
    next_ = parts_.size();
    posed = &parts_.emplace_back();
    posed->part = &part;
    for (int axis = 0; axis < 3; ++axis) posed->turns[axis] = EulerTurn(angles[axis], kAxes[axis]);
  } else {
    bool changed = false;
    for (int axis = 0; axis < 3; ++axis)
      if (!Same(posed->degrees[axis], angles[axis])) {
        posed->turns[axis] = EulerTurn(angles[axis], kAxes[axis]);
        changed = true;
      }
    // The same angles again would make the same rotation: the part's world pose, and all that
    // depends on it, stand.
    if (holds && !changed) return;
  }
  posed->degrees = angles;
  part.SetLocalRotation(posed->turns[1] * posed->turns[0] * posed->turns[2]);
  posed->rotation = part.LocalRotation();
}
