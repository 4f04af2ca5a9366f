#pragma once
// Pictures from downloaded bytes: PNG or JPEG, decoded into the sprites UI images show. A picture wider
// or taller than the cap is refused from its header, before anything is decoded, so a hostile file
// cannot make the game allocate gigabytes. A picture within the cap but longer than `kLongestKeptSide`
// on a side is scaled down as it is decoded, a few rows at a time: a phone's screen shows no more, and
// the picture never exists at full size (a 4096 x 4096 one would take 64 MB). A cut-short or damaged
// file gives no picture and says why.
#include "platform/ui/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

inline constexpr int kMaxPictureSide = 4096;
inline constexpr int kLongestKeptSide = 2048;

struct DecodedPicture {
  std::shared_ptr<const Sprite> sprite;  // none when the bytes gave no picture
  std::string error;                     // why not
  // Refused, from its header, because it would keep more than `maxKeptBytes` decoded.
  bool overBudget = false;
};

DecodedPicture DecodePicture(std::string_view bytes, int maxSide = kMaxPictureSide,
                             int longestKeptSide = kLongestKeptSide, std::size_t maxKeptBytes = SIZE_MAX);
