#pragma once
// The names levels.json uses for module kinds, themes and track sides.
#include "scenes/content/LevelRecipe.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RecipeNames {
public:
  template <class E>
  using Table = std::vector<std::pair<std::string_view, E>>;

  static const Table<ModuleKind>& ModuleKinds();
  static const Table<Theme>& Themes();
  static const Table<TrackSide>& Sides();

  static std::string_view Name(ModuleKind kind);
  static std::optional<ModuleKind> ModuleKindNamed(std::string_view name);
  // Every module kind's name, quoted and joined for an error message: "straight", "curve", ...
  static std::string ModuleKindList();
};
