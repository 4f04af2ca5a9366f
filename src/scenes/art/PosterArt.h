#pragma once
// The pictures of the games the maker and the ad networks advertise, drawn in code: a sky, hills and
// ground in the game's colours and its hero (an animal or a vehicle) in the middle of a jump or a run.
// The same scene serves a poster (portrait or landscape) and the moving full-screen ad, which draws
// the hero on its own over the background.
#include "platform/ui/Sprite.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

enum class PosterHero { Horse, Eagle, Elephant, Cat, Lion, Jeep, Tractor };

struct PosterGame {
  std::string name;
  // The line under the name.
  std::string tagline;
  PosterHero hero = PosterHero::Horse;
  glm::vec3 skyTop{0.3f, 0.6f, 1.0f};
  glm::vec3 skyBottom{0.75f, 0.9f, 1.0f};
  glm::vec3 hills{0.35f, 0.7f, 0.3f};
  glm::vec3 ground{0.55f, 0.8f, 0.3f};
  glm::vec3 accent{1.0f, 0.55f, 0.1f};
};

class PosterArt {
public:
  // The whole scene, hero included, `width` × `height` pixels.
  static std::shared_ptr<const Sprite> Poster(const PosterGame& game, int width, int height);
  // The scene without its hero.
  static std::shared_ptr<const Sprite> Background(const PosterGame& game, int width, int height);
  // The hero alone on a transparent square, facing right.
  static std::shared_ptr<const Sprite> Hero(const PosterGame& game, int size);
};
