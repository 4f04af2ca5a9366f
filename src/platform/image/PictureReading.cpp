/*
 * Shared arithmetic for the picture readers: the size to keep, the two refusals and the empty
 * sprite to fill. A reader checks the side cap first, then works out the kept size, and allocates
 * only once the budget allows it.
 */
#include "platform/image/PictureReading.h"

#include <algorithm>

PictureSize KeptSize(int width, int height, int longestKeptSide) {
  const int longest = std::max(width, height);
  if (longest <= longestKeptSide) return {width, height};
  const double scale = static_cast<double>(longestKeptSide) / longest;
  // Fractions are cut off, but a side never falls to 0: 4096x1 kept at 2048 scales by 0.5 to
  // 2048x0, which becomes 2048x1.
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::string OverCapText(long long width, long long height, int maxSide) {
  if (width <= maxSide && height <= maxSide) return {};
  return "the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than " +
         std::to_string(maxSide) + "x" + std::to_string(maxSide);
}

std::optional<DecodedPicture> OverBudget(const PictureRequest& request, PictureSize source, PictureSize kept) {
  // Widening before multiplying keeps the product out of int range limits; 2048x1024 comes to
  // 8388608 bytes.
  const std::size_t bytes = static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height) * 4;
  if (bytes <= request.maxKeptBytes) return std::nullopt;
  return DecodedPicture{nullptr,
                        "the picture is " + std::to_string(source.width) + "x" + std::to_string(source.height) +
                            ", kept at " + std::to_string(kept.width) + "x" + std::to_string(kept.height) +
                            " it would take " + std::to_string(bytes) + " bytes decoded, more than the " +
                            std::to_string(request.maxKeptBytes) + " allowed",
                        true};
}

std::shared_ptr<Sprite> KeptSprite(PictureSize kept) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = kept.width;
  sprite->height = kept.height;
  sprite->rgba.resize(static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height) * 4);
  return sprite;
}
