#pragma once
// The in-house advertisements this build carries, by picture index: the game each promotes (a tap on
// the picture opens that game's store page), the picture's colour and its caption. The remote
// internal-ads order names these indices.
#include "ads/PackageId.h"

#include <glm/glm.hpp>

#include <array>
#include <cstddef>

struct InHouseAd {
  PackageId game;
  glm::vec4 colour;
  const char* caption;
};

inline constexpr std::array<InHouseAd, 4> kInHouseAds{{
    {PackageId::horseJumpChallenge, {0.75f, 0.30f, 0.75f, 1.0f}, "Train the fastest horse in town!"},
    {PackageId::eagleFlyRace, {0.20f, 0.45f, 0.85f, 1.0f}, "Race the eagles through the canyon!"},
    {PackageId::elephantCityDrive, {0.55f, 0.55f, 0.60f, 1.0f}, "Drive an elephant through the city!"},
    {PackageId::catRunnerRush, {0.95f, 0.55f, 0.15f, 1.0f}, "Run with the cat over the rooftops!"},
}};
inline constexpr int kInHouseAdCount = static_cast<int>(kInHouseAds.size());

static_assert(
    [] {
      for (std::size_t index = 0; index < kInHouseAds.size(); ++index)
        if (PromotedPackage(static_cast<int>(index)) != kInHouseAds[index].game) return false;
      return true;
    }(),
    "each in-house picture must show the game a tap on its index opens");
