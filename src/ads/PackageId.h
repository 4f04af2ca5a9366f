#pragma once
// The store packages of the maker's games that the internal advertisements promote. A promoted
// game's store link is a store-page link prefix followed by its package name; the names are settings
// ("packageNames" of the "ads" settings), one per entry in this order.

enum class PackageId {
  wildAnimalRun = 0, farmTractorRace, jungleJeepDrive, horseJumpChallenge, zooKeeperSim, dinoEscape,
  catRunnerRush, pandaBikeStunts, cowMilkFarm, dogRescueHero, sharkAttackSea, deerHuntValley, eagleFlyRace,
  lionKingdomSim, elephantCityDrive, monkeyJungleJump, tigerChaseTrack, goatFrenzyRun, ostrichRaceMania,
  camelDesertDash
};

inline constexpr int kPackageIdCount = 20;
