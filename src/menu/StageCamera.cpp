/*
 * Finds where close-ups return to: the stage's home position if the main camera has one, otherwise
 * the camera's present position, or the origin without a camera. Both fallbacks log a warning.
 */
#include "menu/StageCamera.h"

#include "platform/object/SceneObject.h"
#include "platform/render/Camera.h"

#include <spdlog/spdlog.h>

glm::vec3 StageCamera::HomeOfMainCamera(const Engine& engine, const char* who) {
  const Camera* camera = Camera::Main(engine);
  if (!camera) {
    spdlog::warn("{}: no main camera, the close-ups return to the origin", who);
    return glm::vec3(0.0f);
  }
  if (const auto* stage = camera->Object().GetComponent<StageCamera>()) return stage->homePosition;
  spdlog::warn("{}: the main camera has no stage home, the close-ups return to where it stands now", who);
  return camera->Object().Position();
}
