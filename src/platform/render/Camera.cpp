#include "platform/render/Camera.h"

#include "platform/object/Engine.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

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

namespace {
// The running cameras of every engine in the process, so that finding the main camera each frame
// need not walk every object of the scene.
std::vector<Camera*>& RunningCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

void Camera::OnActivate() { RunningCameras().push_back(this); }

void Camera::OnDeactivate() { std::erase(RunningCameras(), this); }

bool Camera::IsMainCandidate() const {
  return IsActiveAndEnabled() && !IsDestroyPending() && !Object().IsDestroyPending() && Object().tag == "MainCamera";
}

Camera* Camera::Main(const Engine& engine) {
  Camera* first = nullptr;
  int candidates = 0;
  for (Camera* camera : RunningCameras())
    if (&camera->GetEngine() == &engine && camera->IsMainCandidate()) {
      if (!first) first = camera;
      ++candidates;
    }
  if (candidates <= 1) return first;
  // Several: the first in the scene's order, objects as they were made and the components of each.
  for (const auto& object : engine.Objects())
    for (const auto& component : object->Components())
      if (auto* camera = dynamic_cast<Camera*>(component.get()); camera && camera->IsMainCandidate()) return camera;
  return nullptr;
}
