#pragma once
// A flat colour lit by the scene's light, plus light the surface gives off by itself (brake lights,
// lamps): emission shows at full strength whatever the lighting.
#include <glm/glm.hpp>

struct Material {
  glm::vec4 baseColor{1.0f};  // alpha below 1 is see-through
  glm::vec3 emission{0.0f};
};
