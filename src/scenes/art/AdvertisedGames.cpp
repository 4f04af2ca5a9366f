/*
 * Holds the games shown on advertising posters and hands out the drawn posters. Games come from
 * two fixed lists, plus entries made on demand for names the first list lacks. Lists, extra
 * entries and posters live in function statics, built at first use and kept, so the returned
 * references stay valid while the program runs.
 */
#include "scenes/art/AdvertisedGames.h"

#include <map>
#include <tuple>

namespace {
// All five colours have the same type, so a swapped pair still compiles: keep to sky top, sky
// bottom, hills, ground, accent.
PosterGame Game(std::string name, std::string tagline, PosterHero hero, glm::vec3 skyTop, glm::vec3 skyBottom,
                glm::vec3 hills, glm::vec3 ground, glm::vec3 accent) {
  return {std::move(name), std::move(tagline), hero, skyTop, skyBottom, hills, ground, accent};
}

const std::vector<PosterGame>& MakerGames() {
  static const std::vector<PosterGame> games{
      Game("Wild Animal Run", "Race wild animals across the savanna!", PosterHero::Lion, {1.0f, 0.62f, 0.3f},
           {1.0f, 0.88f, 0.58f}, {0.86f, 0.56f, 0.26f}, {0.93f, 0.76f, 0.4f}, {0.96f, 0.62f, 0.16f}),
      Game("Horse Jump", "Jump every fence on the fastest horse!", PosterHero::Horse, {0.32f, 0.62f, 1.0f},
           {0.78f, 0.92f, 1.0f}, {0.32f, 0.68f, 0.3f}, {0.52f, 0.82f, 0.32f}, {0.62f, 0.38f, 0.2f}),
      Game("Eagle Fly Race", "Race the eagle over the mountains!", PosterHero::Eagle, {0.26f, 0.5f, 0.95f},
           {0.82f, 0.9f, 1.0f}, {0.46f, 0.5f, 0.68f}, {0.38f, 0.66f, 0.36f}, {0.5f, 0.32f, 0.2f}),
      Game("Elephant City Drive", "Drive the elephant through the city!", PosterHero::Elephant, {0.45f, 0.74f, 1.0f},
           {0.88f, 0.95f, 1.0f}, {0.58f, 0.62f, 0.78f}, {0.6f, 0.6f, 0.66f}, {0.6f, 0.64f, 0.8f}),
      Game("Cat Runner Rush", "Run the rooftops as the fastest cat!", PosterHero::Cat, {0.5f, 0.32f, 0.86f},
           {1.0f, 0.62f, 0.52f}, {0.36f, 0.24f, 0.52f}, {0.46f, 0.34f, 0.58f}, {1.0f, 0.58f, 0.2f}),
  };
  return games;
}
}  // namespace

const PosterGame& AdvertisedGames::Maker(const std::string& name) {
  // "Horse Jump Challenge" finds the "Horse Jump" entry, and the result carries the shorter name.
  for (const PosterGame& game : MakerGames())
    if (game.name == name || game.name + " Challenge" == name) return game;
  static std::map<std::string, PosterGame> others;
  auto [at, made] = others.try_emplace(name);
  if (made) {
    // The new entry is already counted in size(), so the first unknown name takes index 1 and the
    // fifth wraps to 0. The look thus depends on the order in which names are first asked for,
    // then stays fixed.
    at->second = MakerGames()[others.size() % MakerGames().size()];
    // Set after the copy, which brought the other game's name along; the tagline, hero and colours
    // stay borrowed.
    at->second.name = name;
  }
  return at->second;
}

const std::vector<PosterGame>& AdvertisedGames::InHouse() {
  // These names must match the table exactly, or Maker returns an entry with a borrowed look.
  static const std::vector<PosterGame> games{Maker("Horse Jump"), Maker("Eagle Fly Race"), Maker("Elephant City Drive"),
                                             Maker("Cat Runner Rush")};
  return games;
}

const std::vector<PosterGame>& AdvertisedGames::NetworkAdvertisers() {
  static const std::vector<PosterGame> games{
      Game("Tractor Town", "Plough, harvest and race your tractor!", PosterHero::Tractor, {0.36f, 0.7f, 1.0f},
           {0.85f, 0.95f, 1.0f}, {0.42f, 0.72f, 0.28f}, {0.72f, 0.86f, 0.3f}, {0.92f, 0.2f, 0.16f}),
      Game("Jungle Jeep Jump", "Fly the jeep over the jungle river!", PosterHero::Jeep, {0.2f, 0.66f, 0.7f},
           {0.72f, 0.95f, 0.8f}, {0.12f, 0.5f, 0.3f}, {0.3f, 0.66f, 0.25f}, {0.98f, 0.8f, 0.16f}),
      Game("Pony Dash", "Dash through the meadow with your pony!", PosterHero::Horse, {1.0f, 0.55f, 0.75f},
           {1.0f, 0.88f, 0.9f}, {0.56f, 0.8f, 0.4f}, {0.72f, 0.9f, 0.46f}, {0.98f, 0.96f, 0.98f}),
  };
  return games;
}

std::shared_ptr<const Sprite> AdvertisedGames::PosterOf(const PosterGame& game, int width, int height) {
  static std::map<std::tuple<std::string, int, int>, std::shared_ptr<const Sprite>> made;
  // A missing key inserts a null pointer, and the reference lets the assignment below fill that
  // slot. Games are told apart by name alone, so two with the same name and size share one poster.
  auto& poster = made[{game.name, width, height}];
  if (!poster) poster = PosterArt::Poster(game, width, height);
  return poster;
}
