#pragma once
// The games the posters and the full-screen ads show: the maker's own (by the names the settings and
// the in-house ads use) and those the ad networks' advertisers stand for. Their pictures are made
// once a process and shared.
#include "scenes/art/PosterArt.h"

#include <memory>
#include <string>
#include <vector>

class AdvertisedGames {
public:
  // The maker's game of that name; a name it does not know gets a game of its own colours.
  static const PosterGame& Maker(const std::string& name);
  // The in-house advertisements in picture order: picture i promotes the store package the
  // in-house ads link it to.
  static const std::vector<PosterGame>& InHouse();
  // The games the ad networks' simulated advertisers show.
  static const std::vector<PosterGame>& NetworkAdvertisers();

  // A poster `width` × `height` pixels of the game, made on first use.
  static std::shared_ptr<const Sprite> PosterOf(const PosterGame& game, int width, int height);
};
