#pragma once
// On the menu scene's camera: where it stands when no showroom close-up has moved it. The showrooms
// return the camera here, wherever a close-up left it, so the main menu and every page opened later
// keep their view.
#include "platform/object/Component.h"

#include <glm/glm.hpp>

class StageCamera : public Component {
public:
  glm::vec3 homePosition{0.0f};

  // The home of the main camera of `engine`; its current position when it has no home, the origin
  // when there is no camera. `who` names the asker in the log.
  static glm::vec3 HomeOfMainCamera(const Engine& engine, const char* who);
};
