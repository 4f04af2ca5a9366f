/*
 * Encodes a sprite in memory: its pixels are checked against its size, then stb_image_write passes
 * the PNG to a callback that appends each piece to the result string.
 */
#include "platform/image/PngEncoder.h"

#include <stb/stb_image_write.h>

namespace {

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string EncodePng(const Sprite& sprite) {
  constexpr int kChannels = 4;
  const std::vector<std::uint8_t>& pixels = sprite.Pixels();
  // stb gets no buffer length, so a mismatch would make it read past the pixels.
  if (sprite.width <= 0 || sprite.height <= 0 ||
      pixels.size() != static_cast<std::size_t>(sprite.width) * static_cast<std::size_t>(sprite.height) * kChannels)
    return {};
  std::string bytes;
  if (!stbi_write_png_to_func(Append, &bytes, sprite.width, sprite.height, kChannels, pixels.data(),
                              sprite.width * kChannels))
    return {};
  return bytes;
}
