// contact-sheet OUT_FOLDER COLUMNS SHOT.png...: shrinks each screenshot to half its size (averaging each
// 2 × 2 block of pixels, so edges stay smooth) into OUT_FOLDER under its own name, and tiles quarter-size
// copies of them all, in the order given, COLUMNS to a row, into OUT_FOLDER/contact-sheet.png. Exit
// status 1 names a shot that could not be read or written; 2 is a bad command line.
#include "platform/image/PictureDecoder.h"
#include "platform/image/PngEncoder.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// The picture at half its width and height, each pixel the mean of the 2 × 2 it stands for.
Sprite Halved(const Sprite& picture) {
  Sprite half;
  half.width = std::max(picture.width / 2, 1);
  half.height = std::max(picture.height / 2, 1);
  half.rgba.resize(static_cast<std::size_t>(half.width) * half.height * 4);
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x)
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            const int sx = std::min(2 * x + dx, picture.width - 1), sy = std::min(2 * y + dy, picture.height - 1);
            sum += picture.rgba[(static_cast<std::size_t>(sy) * picture.width + sx) * 4 + channel];
          }
        half.rgba[(static_cast<std::size_t>(y) * half.width + x) * 4 + channel] = static_cast<std::uint8_t>(sum / 4);
      }
  return half;
}

bool Write(const Sprite& picture, const std::filesystem::path& path) {
  const std::string bytes = EncodePng(picture);
  std::ofstream file(path, std::ios::binary);
  return !bytes.empty() && file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: contact-sheet OUT_FOLDER COLUMNS SHOT.png...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const int columns = std::max(std::atoi(argv[2]), 1);
  std::vector<Sprite> thumbs;
  for (int i = 3; i < argc; ++i) {
    std::ifstream file(argv[i], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const DecodedPicture decoded = DecodePicture(bytes);
    if (!decoded.sprite) {
      std::cerr << "contact-sheet: cannot read '" << argv[i] << "': " << decoded.error << "\n";
      return 1;
    }
    const Sprite half = Halved(*decoded.sprite);
    const std::filesystem::path target = out / std::filesystem::path(argv[i]).filename();
    if (!Write(half, target)) {
      std::cerr << "contact-sheet: cannot write '" << target.string() << "'\n";
      return 1;
    }
    thumbs.push_back(Halved(half));
  }
  // Every thumbnail takes the first one's size; a gap of a few pixels parts them.
  constexpr int kGap = 4;
  const int cellWidth = thumbs.front().width, cellHeight = thumbs.front().height;
  const int rows = (static_cast<int>(thumbs.size()) + columns - 1) / columns;
  Sprite sheet;
  sheet.width = columns * (cellWidth + kGap) + kGap;
  sheet.height = rows * (cellHeight + kGap) + kGap;
  sheet.rgba.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 4, 255);
  for (std::size_t index = 0; index < thumbs.size(); ++index) {
    const Sprite& thumb = thumbs[index];
    const int left = kGap + static_cast<int>(index) % columns * (cellWidth + kGap);
    const int top = kGap + static_cast<int>(index) / columns * (cellHeight + kGap);
    for (int y = 0; y < std::min(thumb.height, cellHeight); ++y)
      std::copy_n(thumb.rgba.begin() + static_cast<std::ptrdiff_t>(y) * thumb.width * 4,
                  std::min(thumb.width, cellWidth) * 4,
                  sheet.rgba.begin() + (static_cast<std::ptrdiff_t>(top + y) * sheet.width + left) * 4);
  }
  if (!Write(sheet, out / "contact-sheet.png")) {
    std::cerr << "contact-sheet: cannot write the contact sheet into '" << out.string() << "'\n";
    return 1;
  }
  std::cout << thumbs.size() << " screenshots and their contact sheet in " << out.string() << "\n";
  return 0;
}
