#pragma once
// Pictures from downloaded bytes: PNG or JPEG, decoded with stb_image into the sprites UI images
// show. A picture wider or taller than the cap is refused from its header, before anything is decoded,
// so a hostile file cannot make the game allocate gigabytes.
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

inline constexpr int kMaxPictureSide = 4096;

struct DecodedPicture {
  std::shared_ptr<const Sprite> sprite;  // none when the bytes gave no picture
  std::string error;                     // why not
};

DecodedPicture DecodePicture(std::string_view bytes, int maxSide = kMaxPictureSide);
