/*
 * Decodes a PNG or JPEG held in memory into a sprite with four bytes per pixel, or returns a null
 * sprite with an error text. The cheap tests come first: signature, file length, then the size in
 * the header, and only then are the pixels decoded.
 */
#include "platform/image/PictureDecoder.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>

namespace {

constexpr int kChannels = 4;

// stb_image reads several more formats; the game's pictures are PNG or JPEG only.
bool IsPngOrJpeg(std::string_view bytes) {
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  static constexpr std::string_view kJpeg("\xff\xd8\xff", 3);
  // `substr` shortens when there are too few bytes, so a tiny input simply does not match.
  return bytes.substr(0, kPng.size()) == kPng || bytes.substr(0, kJpeg.size()) == kJpeg;
}

DecodedPicture Failure(std::string error) { return {nullptr, std::move(error)}; }

}  // namespace

DecodedPicture DecodePicture(std::string_view bytes, int maxSide) {
  if (bytes.empty()) return Failure("no bytes to decode");
  if (!IsPngOrJpeg(bytes)) return Failure("not a PNG or JPEG picture");
  // stb_image takes the length as an int, so this must precede the cast.
  if (bytes.size() > INT_MAX) return Failure("the picture file is too large");
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads just the header, so an oversized picture is refused before memory for its pixels is
  // taken. A side equal to `maxSide` passes.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    return Failure(std::string("unreadable picture header: ") + stbi_failure_reason());
  if (width > maxSide || height > maxSide)
    return Failure("the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", larger than " +
                   std::to_string(maxSide) + "x" + std::to_string(maxSide));
  // The last argument forces four channels whatever the file has; `channels` receives the file's
  // own count.
  stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, kChannels);
  if (pixels == nullptr) return Failure(std::string("cannot decode the picture: ") + stbi_failure_reason());
  auto sprite = std::make_shared<Sprite>();
  sprite->width = width;
  sprite->height = height;
  // Widened before multiplying: 30000x30000x4 is 3,600,000,000, more than a 32-bit int holds.
  const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels;
  sprite->rgba.assign(pixels, pixels + size);
  stbi_image_free(pixels);
  return {std::move(sprite), {}};
}
