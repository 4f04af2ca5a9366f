// make-large-pictures FOLDER [SIDE]: writes six SIDE x SIDE pictures (4096 by default, the largest side
// a remote picture may have) into FOLDER, as the remote document's six pictures would be at their
// largest: menuAd.png, exitAd.jpg, moreGames1.png, moreGames2.jpg, moreGamesIcon1.png and
// moreGamesIcon2.jpg. Each is a colour sweep with grain, so it compresses as a photograph does and
// stays within a picture download's size limit. scripts/measure-pictures serves them.
#include "platform/image/PngEncoder.h"
#include "platform/ui/Sprite.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

Sprite Sweep(int side, std::uint32_t seed) {
  Sprite sprite;
  sprite.width = side;
  sprite.height = side;
  sprite.rgba.resize(static_cast<std::size_t>(side) * side * 4);
  std::uint32_t state = seed * 2654435761u + 1u;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      state = state * 1664525u + 1013904223u;
      const int grain = static_cast<int>(state >> 31) * 3;
      std::uint8_t* pixel = &sprite.rgba[(static_cast<std::size_t>(y) * side + x) * 4];
      pixel[0] = static_cast<std::uint8_t>(x * 255 / (side - 1));
      pixel[1] = static_cast<std::uint8_t>(std::clamp(96 + grain + static_cast<int>(seed) * 20, 0, 255));
      pixel[2] = static_cast<std::uint8_t>(y * 255 / (side - 1));
      pixel[3] = 255;
    }
  }
  return sprite;
}

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

std::string Jpeg(const Sprite& sprite) {
  std::string bytes;
  stbi_write_jpg_to_func(Append, &bytes, sprite.width, sprite.height, 4, sprite.rgba.data(), 90);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: make-large-pictures FOLDER [SIDE]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const int side = argc == 3 ? std::atoi(argv[2]) : 4096;
  if (side < 2) {
    std::cerr << "make-large-pictures: SIDE must be a whole number of at least 2\n";
    return 2;
  }
  std::filesystem::create_directories(folder);
  const char* names[] = {"menuAd.png",     "exitAd.jpg",         "moreGames1.png",
                         "moreGames2.jpg", "moreGamesIcon1.png", "moreGamesIcon2.jpg"};
  std::uint32_t seed = 0;
  for (const std::string name : names) {
    const Sprite sprite = Sweep(side, seed++);
    const std::string bytes = name.ends_with(".png") ? EncodePng(sprite) : Jpeg(sprite);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (bytes.empty() || !out) {
      std::cerr << "make-large-pictures: cannot write " << (folder / name).string() << "\n";
      return 1;
    }
    std::cout << (folder / name).string() << " " << bytes.size() << " bytes\n";
  }
  return 0;
}
