#pragma once
// The game's one random source. Seeded once at start-up (from --seed, or from the device), so a
// headless run with a seed plays the same every time.
#include <cstdint>

class Random {
public:
  static void Seed(std::uint32_t seed);
  // An integer in [minimum, maximumExclusive); `minimum` when the range is empty.
  static int Range(int minimum, int maximumExclusive);
  // A float in [minimum, maximum].
  static float Range(float minimum, float maximum);
  // A float in [0, 1].
  static float Value();
};
