#include "platform/render/Camera.h"

#include "platform/object/Engine.h"

#include <glm/gtc/matrix_transform.hpp>

CameraView Camera::View() const {
  const SceneObject& object = Object();
  const glm::vec3 position = object.Position();
  // The scale of the camera's object does not stretch the view; only its pose counts.
  const glm::mat4 worldToCamera =
      glm::mat4_cast(glm::conjugate(object.Rotation())) * glm::translate(glm::mat4(1.0f), -position);
  // Our cameras look along +Z; OpenGL's look along -Z.
  const glm::mat4 toOpenGl = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f});
  return {.position = position,
          .view = toOpenGl * worldToCamera,
          .fieldOfView = fieldOfView,
          .nearClip = nearClip,
          .farClip = farClip,
          .clear = clear,
          .backgroundColor = backgroundColor,
          .skyTopColor = skyTopColor,
          .skyHorizonColor = skyHorizonColor};
}

Camera* Camera::Main(const Engine& engine) {
  for (SceneObject* object : engine.FindObjectsWithTag("MainCamera"))
    for (Camera* camera : object->GetComponents<Camera>())
      if (camera->IsActiveAndEnabled()) return camera;
  return nullptr;
}
