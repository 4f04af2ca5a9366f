/*
 * Builds the perspective matrix, turning the field of view into radians.
 */
#include "platform/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

glm::mat4 CameraView::Projection(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}
