#pragma once
// The 32 layers a scene object can be on (its `layer` field) and masks of them for queries. The names
// are fixed for the game: the usual built-in ones at 0 to 5 and "Obstacle" at 11, the layer of the
// moving parts of obstacles that the opponent's probe looks for.
#include <cstdint>
#include <initializer_list>
#include <string_view>

class LayerMask {
public:
  static constexpr int kLayerCount = 32;

  // -1 for a name no layer has (the empty name included).
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or an index out of range.
  static std::string_view LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static LayerMask Of(int layer);
  static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }

  constexpr LayerMask() = default;
  explicit constexpr LayerMask(std::uint32_t bits) : value(bits) {}

  bool Contains(int layer) const { return layer >= 0 && layer < kLayerCount && (value >> layer & 1u) != 0; }
  bool operator==(const LayerMask&) const = default;

  std::uint32_t value = 0;
};
