/*
 * Offsets the object by a fresh random vector each frame around `originalPos`, in a sequence that
 * puts it back when its time is up. OnFrame takes the current local position as the centre and
 * starts a new shake.
 */
#include "camera/S_CameraShake.h"

#include "platform/object/Engine.h"
#include "platform/render/Camera.h"

#include <spdlog/spdlog.h>

namespace {
// What the component shakes by on its own, each frame.
constexpr float kIdleDuration = 1.0f;
constexpr float kIdleAmount = 0.1f;
}  // namespace

// Draws points in the enclosing cube until one falls inside the sphere, which keeps the spread
// even; about 52 percent of draws pass.
glm::vec3 S_CameraShake::RandomInsideUnitSphere() {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  for (;;) {
    const glm::vec3 point{unit(random_), unit(random_), unit(random_)};
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

void S_CameraShake::OnCreate() { instance = this; }

void S_CameraShake::OnFrame() {
  originalPos = Object().LocalPosition();
  Shake(kIdleDuration, kIdleAmount);
}

void S_CameraShake::Shake(float duration, float amount) {
  if (!Camera::Main(GetEngine())) {
    spdlog::debug("S_CameraShake: no main camera, no shake");
    return;
  }
  // The component runs no other sequence than its shake.
  StopAllSequences();
  StartSequence(ShakeSteps(duration, amount));
}

Sequence S_CameraShake::ShakeSteps(float duration, float amount) {
  const Ticks end = Time().NowTicks() + SecondsToTicks(duration);
  while (Time().NowTicks() < end) {
    Object().SetLocalPosition(originalPos + RandomInsideUnitSphere() * amount);
    co_await NextFrame();
  }
  Object().SetLocalPosition(originalPos);
}
