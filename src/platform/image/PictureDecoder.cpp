#include "platform/image/PictureDecoder.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int kChannels = 4;

// stb_image reads several more formats; the game's pictures are PNG or JPEG only.
bool IsPngOrJpeg(std::string_view bytes) {
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  static constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
  return bytes.substr(0, kPng.size()) == kPng || bytes.substr(0, kJpeg.size()) == kJpeg;
}

DecodedPicture Failure(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes, int maxSide, int longestKeptSide) {
  if (bytes.empty()) return Failure("no bytes to decode");
  if (!IsPngOrJpeg(bytes)) return Failure("not a PNG or JPEG picture");
  if (bytes.size() > INT_MAX)
    return Failure("the picture file is " + std::to_string(bytes.size()) + " bytes, larger than " +
                   std::to_string(INT_MAX));
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return Failure(std::string("unreadable picture header: ") + stbi_failure_reason());
  if (width > maxSide || height > maxSide)
    return Failure("the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than " +
                   std::to_string(maxSide) + "x" + std::to_string(maxSide));
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, kChannels);
  if (pixels == nullptr) return Failure(std::string("cannot decode the picture: ") + stbi_failure_reason());
  auto sprite = std::make_shared<Sprite>();
  const int longest = std::max(width, height);
  const double scale = longest > longestKeptSide ? static_cast<double>(longestKeptSide) / longest : 1.0;
  sprite->width = std::max(1, static_cast<int>(width * scale));
  sprite->height = std::max(1, static_cast<int>(height * scale));
  const std::size_t size =
      static_cast<std::size_t>(sprite->width) * static_cast<std::size_t>(sprite->height) * kChannels;
  if (scale == 1.0) {
    sprite->rgba.assign(pixels, pixels + size);
  } else {
    sprite->rgba.resize(size);
    stbir_resize_uint8(pixels, width, height, 0, sprite->rgba.data(), sprite->width, sprite->height, 0, kChannels);
  }
  stbi_image_free(pixels);
  return {std::move(sprite), {}};
}
