/*
 * Translates between layer names, indices and bits through one fixed table, with bad input ending
 * as -1, an empty name or an empty mask.
 */
#include "platform/physics/LayerMask.h"

#include <array>

namespace {

constexpr std::array<std::string_view, LayerMask::kLayerCount> kLayerNames = [] {
  std::array<std::string_view, LayerMask::kLayerCount> names{};
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  names[11] = "Obstacle";
  return names;
}();

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty names, so without this test an empty name would match layer 3.
  if (name.empty()) return -1;
  for (int layer = 0; layer < kLayerCount; ++layer)
    if (kLayerNames[static_cast<std::size_t>(layer)] == name) return layer;
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return kLayerNames[static_cast<std::size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // "Default" and "Water" give 1 | 16 = 17.
  for (std::string_view name : names) mask.value |= Of(NameToLayer(name)).value;
  return mask;
}

LayerMask LayerMask::Of(int layer) {
  // Catches the -1 of an unknown name, which must not reach the shift.
  if (layer < 0 || layer >= kLayerCount) return LayerMask();
  return LayerMask(1u << layer);
}
