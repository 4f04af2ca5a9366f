#pragma once
// The rotation an orientation mode gives an object heading along `direction`.
#include "platform/path/PathOrientation.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

// Nothing when the mode turns nothing, or when `direction` has no heading in the mode's plane (a
// vertical climb seen from above): the object then keeps the rotation it has.
std::optional<glm::quat> FacingRotation(PathOrientation mode, const glm::vec3& direction);
