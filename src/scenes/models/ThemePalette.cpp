/*
 * Holds one constant palette per theme and hands out references to them, so callers share the
 * palettes and do not own them.
 */
#include "scenes/models/ThemePalette.h"

namespace {

// Values go by position, in the header's field order: track, water, land, trunk, foliage,
// foliageLight, rock, fence, tree. Swapping two colour fields there would still compile and would
// recolour the themes.
const ThemePalette kMeadow{{0.62f, 0.47f, 0.3f},  {0.22f, 0.52f, 0.82f}, {0.38f, 0.68f, 0.26f},
                           {0.46f, 0.31f, 0.18f}, {0.26f, 0.6f, 0.2f},   {0.5f, 0.76f, 0.27f},
                           {0.58f, 0.57f, 0.53f}, {0.9f, 0.86f, 0.76f},  ThemePalette::Tree::round};
const ThemePalette kForest{{0.45f, 0.35f, 0.25f}, {0.13f, 0.36f, 0.46f}, {0.21f, 0.43f, 0.19f},
                           {0.36f, 0.23f, 0.13f}, {0.1f, 0.38f, 0.16f},  {0.18f, 0.5f, 0.22f},
                           {0.43f, 0.45f, 0.43f}, {0.52f, 0.37f, 0.22f}, ThemePalette::Tree::conifer};
const ThemePalette kDesert{{0.86f, 0.71f, 0.46f}, {0.16f, 0.56f, 0.62f}, {0.91f, 0.79f, 0.52f},
                           {0.56f, 0.41f, 0.26f}, {0.32f, 0.56f, 0.27f}, {0.52f, 0.62f, 0.31f},
                           {0.74f, 0.46f, 0.3f},  {0.62f, 0.46f, 0.3f},  ThemePalette::Tree::cactus};
const ThemePalette kSnow{{0.8f, 0.83f, 0.9f},  {0.36f, 0.56f, 0.76f}, {0.95f, 0.96f, 1.0f},
                         {0.36f, 0.26f, 0.2f}, {0.12f, 0.31f, 0.26f}, {0.92f, 0.94f, 0.98f},
                         {0.5f, 0.53f, 0.59f}, {0.56f, 0.36f, 0.25f}, ThemePalette::Tree::snowyConifer};

}  // namespace

const ThemePalette& ThemePalette::Of(Theme theme) {
  switch (theme) {
    case Theme::forest: return kForest;
    case Theme::desert: return kDesert;
    case Theme::snow: return kSnow;
    case Theme::meadow: break;
  }
  // Serves meadow and a value outside the enum. Without a default case, compilers can warn when a
  // new theme is not handled.
  return kMeadow;
}
