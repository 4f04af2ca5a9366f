#pragma once
// A decoded picture that images show. Shared, and never changed once made: a picture download swaps
// in a new one. A picture drawn in code may wait to be painted until it is first drawn: a start need
// not pay for posters that nobody may open.
#include <cstdint>
#include <functional>
#include <vector>

struct Sprite {
  int width = 0;
  int height = 0;
  // width × height pixels of 4 bytes (red, green, blue, alpha), rows from the top, as decoders give them;
  // empty, while `paint` is set, until Pixels is first asked for.
  mutable std::vector<std::uint8_t> rgba;
  // Paints the pixels; called once, on the first call of Pixels.
  mutable std::function<std::vector<std::uint8_t>()> paint;

  const std::vector<std::uint8_t>& Pixels() const {
    if (paint) {
      rgba = paint();
      paint = nullptr;
    }
    return rgba;
  }
};
