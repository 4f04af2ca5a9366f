#pragma once
// Picture files for tests: PNGs and JPEGs of a given size and colour, and a PNG whose header claims
// a size its data does not have.
#include "platform/image/PngEncoder.h"
#include "platform/ui/Sprite.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace test_pictures {

// Rows of the same colour, each pixel's red channel its column, so a decoded picture shows its layout.
inline Sprite Gradient(int width, int height, std::uint8_t green = 40) {
  Sprite sprite;
  sprite.width = width;
  sprite.height = height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      sprite.rgba.insert(sprite.rgba.end(), {static_cast<std::uint8_t>(x * 255 / std::max(1, width - 1)), green,
                                             static_cast<std::uint8_t>(y), 255});
  return sprite;
}

inline std::string Png(int width, int height, std::uint8_t green = 40) {
  return EncodePng(Gradient(width, height, green));
}

inline void AppendTo(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<char*>(data), static_cast<std::size_t>(size));
}

inline std::string Jpeg(int width, int height) {
  const Sprite sprite = Gradient(width, height);
  std::string bytes;
  stbi_write_jpg_to_func(AppendTo, &bytes, width, height, 4, sprite.rgba.data(), 90);
  return bytes;
}

// A PNG of `channels` channels (1 grey, 2 grey and alpha, 3 colour, 4 colour and alpha) from the
// first channels of each pixel.
inline std::string PngOfChannels(const Sprite& sprite, int channels) {
  std::vector<std::uint8_t> pixels;
  for (std::size_t at = 0; at < sprite.rgba.size(); at += 4) {
    if (channels <= 2) pixels.push_back(sprite.rgba[at]);
    if (channels == 2) pixels.push_back(sprite.rgba[at + 3]);
    if (channels >= 3) pixels.insert(pixels.end(), sprite.rgba.begin() + at, sprite.rgba.begin() + at + channels);
  }
  std::string bytes;
  stbi_write_png_to_func(AppendTo, &bytes, sprite.width, sprite.height, channels, pixels.data(),
                         sprite.width * channels);
  return bytes;
}

inline std::uint32_t Crc32(const std::string& bytes, std::size_t begin, std::size_t end) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = begin; i < end; ++i) {
    crc ^= static_cast<std::uint8_t>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
}

enum class PngKind : std::uint8_t { grey = 0, rgba = 6 };
enum class PngOrder : std::uint8_t { plain = 0, interlaced = 1 };

// A small PNG whose header (with a correct checksum) claims width × height pixels of that kind.
// stb_image itself turns down headers whose pixel count could overflow its arithmetic (a 20000 × 20000
// colour picture), so only a grey header of that size shows a cap of our own at work.
inline std::string PngClaiming(int width, int height, PngKind kind = PngKind::grey, PngOrder order = PngOrder::plain) {
  std::string bytes = Png(2, 2);
  // Signature (8), then the IHDR chunk: length (4), type (4), width and height (4 each), bit depth,
  // colour type and 3 more bytes, and the checksum over type and data.
  PutBigEndian(bytes, 16, static_cast<std::uint32_t>(width));
  PutBigEndian(bytes, 20, static_cast<std::uint32_t>(height));
  bytes[25] = static_cast<char>(kind);
  bytes[28] = static_cast<char>(order);
  PutBigEndian(bytes, 29, Crc32(bytes, 12, 29));
  return bytes;
}

}  // namespace test_pictures
