#pragma once
// A screenshot read back from its PNG, with the questions screenshot tests ask of its regions.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A screenshot as read from its PNG: rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  // The pixel `x` from the left and `y` from the bottom, as the UI counts.
  glm::ivec3 At(int x, int y) const {
    const std::size_t at = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
  }
  // An empty picture, and a test failure, for a file that is no PNG.
  static Picture Read(const std::string& path) {
    Picture picture;
    int channels = 0;
    std::uint8_t* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 3);
    if (!pixels) {
      ADD_FAILURE() << "expected '" << path << "' to be a PNG";
      return picture;
    }
    picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 3);
    stbi_image_free(pixels);
    return picture;
  }

  // How many pixels of the rect (UI coordinates, corners included) are within `tolerance` of `colour`
  // on every channel.
  int CountNear(glm::ivec2 from, glm::ivec2 to, glm::ivec3 colour, int tolerance) const {
    int count = 0;
    for (int y = from.y; y <= to.y; ++y)
      for (int x = from.x; x <= to.x; ++x) {
        const glm::ivec3 difference = glm::abs(At(x, y) - colour);
        count += difference.r <= tolerance && difference.g <= tolerance && difference.b <= tolerance;
      }
    return count;
  }
};

// Colours in failure messages; beside glm's type so that gtest finds it.
namespace glm {
inline std::ostream& operator<<(std::ostream& out, const ivec3& colour) {
  return out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}
}  // namespace glm
