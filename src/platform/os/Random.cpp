/*
 * All draws come from one shared generator, so each draw moves the sequence on for the callers
 * after it, and Seed restarts it.
 */
#include "platform/os/Random.h"

#include <random>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minimum, int maximumExclusive) {
  if (maximumExclusive <= minimum) return minimum;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minimum, maximumExclusive - 1)(Generator());
}

float Random::Range(float minimum, float maximum) {
  if (maximum <= minimum) return minimum;
  return minimum + (maximum - minimum) * Value();
}

float Random::Value() {
  // 24 random bits give every float step of [0, 1], both ends included.
  return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}
