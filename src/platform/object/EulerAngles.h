#pragma once
// Euler angles in degrees, applied about Z, then X, then Y (roll, pitch, heading): the order in which a
// heading of y degrees turns +Z towards +X.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// QuatFromEuler(d) is EulerTurn(d.y, Y) * EulerTurn(d.x, X) * EulerTurn(d.z, Z), to the last bit, so
// a caller that keeps the turns of angles that did not change makes the same rotation for less.
inline glm::quat EulerTurn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }
glm::quat QuatFromEuler(const glm::vec3& degrees);
// Each angle in [0, 360).
glm::vec3 EulerFromQuat(const glm::quat& rotation);
