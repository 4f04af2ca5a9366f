/*
 * Matches decimal list entries against whole level numbers and converts them to int without
 * rounding.
 */
#include "promo/AdsetupValues.h"

#include <algorithm>
#include <cmath>

bool AdsetupValues::ListsLevel(const std::vector<float>& levels, int levelNumber) {
  constexpr std::size_t kConsulted = 3;
  // Clamped to the list's size, so a list shorter than three entries stays in bounds.
  const auto end = levels.begin() + static_cast<std::ptrdiff_t>(std::min(levels.size(), kConsulted));
  return std::find(levels.begin(), end, static_cast<float>(levelNumber)) != end;
}

std::optional<int> AdsetupValues::WholeEntry(float entry) {
  // -2^31 and 2^31 are exact floats; NaN fails both comparisons.
  constexpr float kIntLimit = 2147483648.0f;
  // The range test must guard the cast below, as converting a float beyond int's range is
  // undefined.
  if (!(entry >= -kIntLimit && entry < kIntLimit) || std::trunc(entry) != entry) return std::nullopt;
  return static_cast<int>(entry);
}
