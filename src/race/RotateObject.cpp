#include "race/RotateObject.h"

#include "platform/object/SceneObject.h"
#include "platform/tween/Tweens.h"

void RotateObject::OnFirstFrame() {
  if (r_type != Typee::Pendulum) return;
  const int index = static_cast<int>(axis);
  glm::vec3 angles = Object().LocalEulerAngles();
  const float from = angles[index] - pendulum_dist;
  angles[index] = from;
  Object().SetLocalEulerAngles(angles);
  // The start is given, so a swing wider than half a turn is not taken the short way round.
  Tweens::Of(GetEngine())
      .RotateLocalAxis(Object(), static_cast<Tweens::Axis>(index), from + 2.0f * pendulum_dist, pendumum_time)
      .From(from)
      .SetEase(Ease::InOutSine)
      .SetLoops(-1, LoopType::Yoyo);
}

void RotateObject::OnFrame() {
  if (r_type != Typee::Rotation || speed == 0.0f) return;
  glm::vec3 turn{0.0f};
  turn[static_cast<int>(axis)] = speed * static_cast<float>(Time().DeltaTime());
  Object().Rotate(turn, Space::Self);
}
