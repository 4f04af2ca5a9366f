#pragma once
// A decoded picture that images show. Shared, and never changed once made: a picture download swaps
// in a new one.
#include <cstdint>
#include <vector>

struct Sprite {
  int width = 0;
  int height = 0;
  // width × height pixels of 4 bytes (red, green, blue, alpha), rows from the top, as decoders give them.
  std::vector<std::uint8_t> rgba;
};
