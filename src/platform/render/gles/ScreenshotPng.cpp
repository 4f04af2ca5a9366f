/*
 * Copies the pixels into a second buffer, flipped and without alpha, then has stb write it and
 * logs either outcome.
 */
#include "platform/render/gles/ScreenshotPng.h"

#include <spdlog/spdlog.h>
#include <stb/stb_image_write.h>

bool WriteScreenshotPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels) {
  // Blending leaves the picture's own alpha below 1 in places; the screen shows it opaque.
  std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 3);
  // `pixels` must hold width * height * 4 bytes. With a height of 3, source row 0 lands in row 2.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < 3; ++c)
        rows[(static_cast<std::size_t>(height - 1 - y) * width + x) * 3 + c] =
            pixels[(static_cast<std::size_t>(y) * width + x) * 4 + c];
  // The last argument is the row stride in bytes: the rows are unpadded.
  if (!stbi_write_png(path.c_str(), width, height, 3, rows.data(), width * 3)) {
    spdlog::error("The screenshot '{}' could not be written", path);
    return false;
  }
  spdlog::info("Screenshot written to '{}' ({} x {})", path, width, height);
  return true;
}
