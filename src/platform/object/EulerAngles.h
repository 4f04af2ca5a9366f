#pragma once
// Euler angles in degrees, applied about Z, then X, then Y (roll, pitch, heading): the order in which a
// heading of y degrees turns +Z towards +X.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

glm::quat QuatFromEuler(const glm::vec3& degrees);
// Each angle in [0, 360).
glm::vec3 EulerFromQuat(const glm::quat& rotation);
