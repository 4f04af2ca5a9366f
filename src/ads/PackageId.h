#pragma once
// The store packages of the maker's games that the internal advertisements promote. A promoted
// game's store link is a store-page link prefix followed by its package name; the names are settings
// ("packageNames" of the "ads" settings), one per entry in this order.
#include <array>
#include <cstddef>
#include <optional>

enum class PackageId {
  wildAnimalRun = 0,
  farmTractorRace,
  jungleJeepDrive,
  horseJumpChallenge,
  zooKeeperSim,
  dinoEscape,
  catRunnerRush,
  pandaBikeStunts,
  cowMilkFarm,
  dogRescueHero,
  sharkAttackSea,
  deerHuntValley,
  eagleFlyRace,
  lionKingdomSim,
  elephantCityDrive,
  monkeyJungleJump,
  tigerChaseTrack,
  goatFrenzyRun,
  ostrichRaceMania,
  camelDesertDash
};

inline constexpr int kPackageIdCount = 20;

// The promoted game of each in-house advertisement picture, by the picture's index; index 11 is a game
// of the second publisher. Pictures past the table promote no game.
inline constexpr std::array<PackageId, 16> kPackageOfAdIndex{
    PackageId{3},  PackageId{12}, PackageId{14}, PackageId{6}, PackageId{11}, PackageId{10},
    PackageId{2},  PackageId{13}, PackageId{14}, PackageId{9}, PackageId{15}, PackageId{16},
    PackageId{17}, PackageId{4},  PackageId{18}, PackageId{19}};
inline constexpr int kSecondPublisherAdIndex = 11;

inline constexpr std::optional<PackageId> PromotedPackage(int adIndex) {
  if (adIndex < 0 || adIndex >= static_cast<int>(kPackageOfAdIndex.size())) return std::nullopt;
  return kPackageOfAdIndex[static_cast<std::size_t>(adIndex)];
}
