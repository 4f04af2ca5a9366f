/*
 * Spins whichever child is active, and starts again from angle zero when that child changes or the
 * turntable is activated.
 */
#include "menu/ShowroomTurntable.h"

#include "platform/object/SceneObject.h"

#include <cmath>

const SceneObject* ShowroomTurntable::Shown() const {
  for (const SceneObject* child : Object().Children())
    if (child->ActiveSelf()) return child;
  return nullptr;
}

void ShowroomTurntable::OnActivate() {
  shown_ = nullptr;
  angle_ = 0.0f;
  Object().SetLocalEulerAngles(glm::vec3(0.0f));
}

void ShowroomTurntable::OnFrame() {
  const SceneObject* shown = Shown();
  if (shown != shown_) {
    shown_ = shown;
    angle_ = 0.0f;
  } else {
    // The remainder keeps the angle below a full turn: 359.9 plus 0.3 becomes about 0.2.
    angle_ = std::fmod(angle_ + degreesPerSecond * static_cast<float>(Time().DeltaTime()), 360.0f);
  }
  Object().SetLocalEulerAngles({0.0f, angle_, 0.0f});
}
