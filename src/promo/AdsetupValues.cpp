#include "promo/AdsetupValues.h"

#include <algorithm>

bool AdsetupValues::ListsLevel(const std::vector<float>& levels, int levelNumber) {
  constexpr std::size_t kConsulted = 3;
  const auto end = levels.begin() + static_cast<std::ptrdiff_t>(std::min(levels.size(), kConsulted));
  return std::find(levels.begin(), end, static_cast<float>(levelNumber)) != end;
}
