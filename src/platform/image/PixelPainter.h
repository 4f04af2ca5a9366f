#pragma once
// Draws pictures in code: shapes given by their signed distance (negative inside, in pixels) are
// filled with a colour or a gradient, smoothed over a pixel at their edge, and laid over what is
// already there. Coordinates are pixels from the picture's top-left corner, y down, as pictures are
// stored. The art of the game's icons and posters is made with it.
#include "platform/ui/Sprite.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <vector>

// Signed distances of common shapes, for a point `p`.
namespace Sdf {
float Circle(glm::vec2 p, glm::vec2 centre, float radius);
// A box of half size `half` about `centre`, its corners rounded by `radius`.
float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius = 0.0f);
// A stroke `width` wide from `a` to `b`, with round ends.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width);
// A convex or concave polygon, its corners in order.
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& corners);
// A star of `points` points, its tips `outer` from the centre and its notches `inner`, a tip upwards.
float Star(glm::vec2 p, glm::vec2 centre, float outer, float inner, int points = 5);
// A ring: the band between `radius - width / 2` and `radius + width / 2`.
float Ring(glm::vec2 p, glm::vec2 centre, float radius, float width);
// What lies in both shapes, in either, or in the first but not the second.
inline float Both(float a, float b) { return a > b ? a : b; }
inline float Either(float a, float b) { return a < b ? a : b; }
inline float Without(float a, float b) { return a > -b ? a : -b; }
}  // namespace Sdf

class PixelPainter {
public:
  using Shape = std::function<float(glm::vec2)>;
  using Paint = std::function<glm::vec4(glm::vec2)>;

  // Transparent to begin with.
  PixelPainter(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The shape in one colour; only pixels inside `bounds` (min, max corners) are looked at, so small
  // shapes on a big picture stay cheap.
  void Fill(const Shape& shape, glm::vec4 colour, glm::vec4 bounds);
  void Fill(const Shape& shape, glm::vec4 colour);
  void Fill(const Shape& shape, const Paint& paint, glm::vec4 bounds);
  // The shape's soft shadow: `blur` pixels of falling darkness about its edge.
  void Shadow(const Shape& shape, glm::vec4 colour, float blur, glm::vec4 bounds);
  // A colour running from `top` at the top row to `bottom` at the bottom row, over everything.
  void VerticalGradient(glm::vec4 top, glm::vec4 bottom);

  std::shared_ptr<const Sprite> Take();
  // A picture of `width` × `height` pixels that `draw` paints the first time it is shown.
  static std::shared_ptr<const Sprite> PaintedWhenShown(int width, int height, std::function<void(PixelPainter&)> draw);
  // The picture's pixels as a sprite holds them.
  std::vector<std::uint8_t> TakePixels() const;

private:
  void Blend(int x, int y, glm::vec4 colour);

  int width_;
  int height_;
  std::vector<glm::vec4> pixels_;  // straight alpha
};
