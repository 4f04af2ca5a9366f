#pragma once
// What a camera sees from where it stands this frame: the part of a frame the back end needs to set
// up its projection and clear the screen.
#include <glm/glm.hpp>

enum class CameraClear { Sky, SolidColor };

struct CameraView {
  glm::vec3 position{0.0f};
  // World to view space. The world has +Z forward; view space is OpenGL's, looking down -Z.
  glm::mat4 view{1.0f};
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;
  CameraClear clear = CameraClear::Sky;
  glm::vec3 backgroundColor{0.0f};
  glm::vec3 skyTopColor{0.0f};
  glm::vec3 skyHorizonColor{0.0f};

  // View to clip space for a screen of `aspect` = width / height.
  glm::mat4 Projection(float aspect) const;
};
