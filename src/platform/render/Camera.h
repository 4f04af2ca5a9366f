#pragma once
// A view into the scene from its object's position and rotation. The main camera is the active,
// enabled camera on the first active object tagged "MainCamera".
#include "platform/object/Component.h"
#include "platform/render/CameraView.h"

#include <glm/glm.hpp>

class Camera : public Component {
public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  CameraClear clear = CameraClear::Sky;
  glm::vec3 backgroundColor{0.19f, 0.30f, 0.47f};
  glm::vec3 skyTopColor{0.33f, 0.55f, 0.88f};
  glm::vec3 skyHorizonColor{0.82f, 0.89f, 0.96f};

  CameraView View() const;

  // Null when the scene has none.
  static Camera* Main(const Engine& engine);

  void OnActivate() override;
  void OnDeactivate() override;

private:
  bool IsMainCandidate() const;
};
