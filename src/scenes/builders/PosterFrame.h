#pragma once
// Letters a picture frame with the maker's poster names: the built-in posters carry their game's name
// along the top and a "Play" call to action along the bottom, shown while the frame shows one of
// them. Also makes every picture the frame shows keep its proportions.
//
//   frame          Image (the picture), PosterCaption
//   └─ <frame>Lettering   <frame>PosterName, <frame>PosterPlay (with its label and icon)
#include "promo/PosterCaption.h"

#include <vector>

class Engine;
class Image;

class PosterFrame {
public:
  static void Letter(Engine& engine, Image& frame, std::vector<PosterCaption::Poster> posters);
};
