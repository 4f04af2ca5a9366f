#pragma once
// A flat colour lit by the scene's lights, plus light the surface gives off by itself (brake lights,
// lamps): emission shows at full strength whatever the lighting. Characters take a finish of their
// own: a rim of light round their outline, which lifts them off the scenery behind them, and a soft
// shine where the sun glances off them, as off a painted toy.
#include <glm/glm.hpp>

struct Material {
  glm::vec4 baseColor{1.0f};  // alpha below 1 is see-through
  glm::vec3 emission{0.0f};
  float rim = 0.0f;    // 0…1: strength of the light round the outline
  float gloss = 0.0f;  // 0…1: strength of the shine
};
