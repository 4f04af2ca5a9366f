// Pictures decoded with stb_image, for builds without libpng and libjpeg: stb decodes a picture whole,
// so one larger than the kept size exists at full size until it is scaled down.
#include "platform/image/PictureReading.h"
#include "platform/image/RowScaler.h"

#include <stb/stb_image.h>

#include <memory>

namespace {

constexpr int kChannels = 4;

DecodedPicture ReadWithStb(const PictureRequest& request) {
  const auto* data = reinterpret_cast<const stbi_uc*>(request.bytes.data());
  const int length = static_cast<int>(request.bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return {nullptr, std::string("unreadable picture header: ") + stbi_failure_reason()};
  if (std::string tooLarge = OverCapText(width, height, request.maxSide); !tooLarge.empty())
    return {nullptr, std::move(tooLarge)};
  const PictureSize kept = KeptSize(width, height, request.longestKeptSide);
  if (auto refused = OverBudget(request, {width, height}, kept)) return std::move(*refused);
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(data, length, &width, &height, &channels, kChannels), stbi_image_free);
  if (!pixels) return {nullptr, std::string("cannot decode the picture: ") + stbi_failure_reason()};
  std::shared_ptr<Sprite> sprite = KeptSprite(kept);
  RowScaler scaler(width, height, *sprite);
  for (int y = 0; y < height; ++y) scaler.Add(pixels.get() + static_cast<std::size_t>(y) * width * kChannels);
  return {std::move(sprite), {}};
}

}  // namespace

DecodedPicture ReadPng(const PictureRequest& request) { return ReadWithStb(request); }
DecodedPicture ReadJpeg(const PictureRequest& request) { return ReadWithStb(request); }
