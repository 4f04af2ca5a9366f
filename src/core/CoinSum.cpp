/*
 * Adds two int amounts in 64 bits and clamps the result to the int range.
 */
#include "core/CoinSum.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <limits>

int CoinSum(int balance, int credit, std::string_view what) {
  constexpr std::int64_t kLeast = std::numeric_limits<int>::min();
  constexpr std::int64_t kMost = std::numeric_limits<int>::max();
  // Widened before adding: 2147483647 + 1 is 2147483648 here, which the clamp brings back to
  // 2147483647.
  const std::int64_t sum = std::int64_t{balance} + credit;
  const std::int64_t kept = std::clamp(sum, kLeast, kMost);
  if (kept != sum)
    spdlog::warn("{}: {} + {} coins pass the largest balance the store keeps; the balance stays at {}", what, balance,
                 credit, kept);
  return static_cast<int>(kept);
}
