#pragma once
// Axes a path movement leaves alone, as bit flags (data files give the sum: 0 none, 1 X, 2 Y, 4 Z).
enum class AxisLock : unsigned {
  None = 0,
  X = 1,
  Y = 2,
  Z = 4,
};

constexpr AxisLock operator|(AxisLock a, AxisLock b) {
  return static_cast<AxisLock>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// `axis` 0 is X, 1 is Y, 2 is Z.
constexpr bool LocksAxis(AxisLock locks, int axis) { return (static_cast<unsigned>(locks) >> axis) & 1u; }
