/*
 * Maps the names in the level data to enum values and back through one table per enum. Lookups in
 * both directions and the list for error messages walk the same table of kinds, so a new kind
 * needs one row here to be read, named and listed.
 */
#include "scenes/content/RecipeNames.h"

const RecipeNames::Table<ModuleKind>& RecipeNames::ModuleKinds() {
  // Built on first use and kept, so the references handed out stay valid; the names are views of
  // string literals.
  static const Table<ModuleKind> kinds{
      {"straight", ModuleKind::straight},
      {"curve", ModuleKind::curve},
      {"gap", ModuleKind::gap},
      {"bridge", ModuleKind::bridge},
      {"pendulam", ModuleKind::pendulam},
      {"rotator", ModuleKind::rotator},
      {"spiker_1", ModuleKind::spiker_1},
      {"hammer", ModuleKind::hammer},
      {"rotatingPendulam", ModuleKind::rotatingPendulam},
      {"spring", ModuleKind::spring},
      {"rotatorLong", ModuleKind::rotatorLong},
      {"chain", ModuleKind::chain},
  };
  return kinds;
}

const RecipeNames::Table<Theme>& RecipeNames::Themes() {
  static const Table<Theme> themes{
      {"meadow", Theme::meadow}, {"forest", Theme::forest}, {"desert", Theme::desert}, {"snow", Theme::snow}};
  return themes;
}

const RecipeNames::Table<TrackSide>& RecipeNames::Sides() {
  static const Table<TrackSide> sides{{"left", TrackSide::left}, {"right", TrackSide::right}};
  return sides;
}

std::string_view RecipeNames::Name(ModuleKind kind) {
  for (const auto& [name, entry] : ModuleKinds())
    if (entry == kind) return name;
  // A kind without a row gets an empty name.
  return {};
}

std::optional<ModuleKind> RecipeNames::ModuleKindNamed(std::string_view name) {
  // The match is exact, case included: "Hammer" finds nothing.
  for (const auto& [entryName, entry] : ModuleKinds())
    if (entryName == name) return entry;
  return std::nullopt;
}

std::string RecipeNames::ModuleKindList() {
  std::string list;
  for (const auto& [name, entry] : ModuleKinds()) {
    if (!list.empty()) list += ", ";
    list += '"';
    list += name;
    list += '"';
  }
  return list;
}
