#pragma once
// Pictures of the race screen drawn in code, smooth at their edges: the tag arrow over an animal, the
// pre-fail countdown ring, the winner's medal with the shine behind it, and the coin. The white ones
// take their colour from the image that shows them; the medal and the coin are in their own colours.
// Each is drawn once in a process and shared.
#include "platform/ui/Sprite.h"

#include <memory>

class RaceSprites {
public:
  static std::shared_ptr<const Sprite> DownArrow();
  // A ring a fifth of its radius thick.
  static std::shared_ptr<const Sprite> Ring();
  static std::shared_ptr<const Sprite> Medal();
  // Soft rays out of the centre.
  static std::shared_ptr<const Sprite> Shine();
  static std::shared_ptr<const Sprite> Coin();
};
