#pragma once
// The look of a level's theme: the colours of its track, water and scenery, and the kind of tree that
// grows beside it.
#include "scenes/content/LevelRecipe.h"

#include <glm/glm.hpp>

struct ThemePalette {
  enum class Tree { round, conifer, cactus, snowyConifer };

  glm::vec3 track{0.0f};
  glm::vec3 water{0.0f};
  glm::vec3 land{0.0f};
  glm::vec3 trunk{0.0f};
  glm::vec3 foliage{0.0f};
  glm::vec3 foliageLight{0.0f};
  glm::vec3 rock{0.0f};
  glm::vec3 fence{0.0f};
  Tree tree = Tree::round;

  static const ThemePalette& Of(Theme theme);
};
