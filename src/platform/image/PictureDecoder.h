#pragma once
// Pictures from downloaded bytes: PNG or JPEG, decoded with stb_image into the sprites UI images
// show. A picture wider or taller than the cap is refused from its header, before anything is decoded,
// so a hostile file cannot make the game allocate gigabytes. A picture within the cap but longer than
// `kLongestKeptSide` on a side is scaled down as it is decoded: a phone's screen shows no more, and each
// full-size picture would otherwise keep 64 MB.
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

inline constexpr int kMaxPictureSide = 4096;
inline constexpr int kLongestKeptSide = 2048;

struct DecodedPicture {
  std::shared_ptr<const Sprite> sprite;  // none when the bytes gave no picture
  std::string error;                     // why not
};

DecodedPicture DecodePicture(std::string_view bytes, int maxSide = kMaxPictureSide,
                             int longestKeptSide = kLongestKeptSide);
