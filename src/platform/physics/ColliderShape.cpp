/*
 * Works out a solid's volume by visiting whichever form the variant holds.
 */
#include "platform/physics/ColliderShape.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace {

struct VolumeOf {
  float operator()(const ColliderShape::Box& box) const {
    return 8.0f * box.halfExtents.x * box.halfExtents.y * box.halfExtents.z;
  }
  float operator()(const ColliderShape::Sphere& sphere) const {
    return 4.0f / 3.0f * glm::pi<float>() * sphere.radius * sphere.radius * sphere.radius;
  }
  float operator()(const ColliderShape::Capsule& capsule) const {
    const float r = capsule.radius;
    // Radius 0.5 and height 2 leave a cylinder of 1; a height under two radii leaves none, and the
    // volume is the sphere's.
    const float cylinder = std::max(0.0f, capsule.height - 2.0f * r);
    return glm::pi<float>() * r * r * (cylinder + 4.0f / 3.0f * r);
  }
};

}  // namespace

float ColliderShape::Volume() const { return std::visit(VolumeOf{}, form); }
