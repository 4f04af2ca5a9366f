/*
 * Paints by asking a distance function about pixel centres and turning the answer into coverage.
 * The Fill overloads and Shadow all end in the Fill that takes a Paint, which scales the colour's
 * alpha by coverage and passes it to Blend; VerticalGradient goes to Blend directly. Pixels stay
 * as floats while layers build up and are rounded to bytes only in TakePixels.
 */
#include "platform/image/PixelPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Sdf {

float Circle(glm::vec2 p, glm::vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float radius) {
  // Measures from a box shrunk by the radius, then takes the radius off again. With half (10, 5)
  // and radius 2, a point 13 right of centre gives q = (5, -3), so 5 + 0 - 2 = 3 pixels outside.
  const glm::vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
  const glm::vec2 pa = p - a, ba = b - a;
  // The clamp stops the nearest point at the ends, which rounds them; the floor of 1e-6 avoids
  // dividing by zero when both ends coincide.
  const float along = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
  return glm::length(pa - ba * along) - width / 2.0f;
}

float Polygon(glm::vec2 p, const std::vector<glm::vec2>& corners) {
  // The distance to the nearest edge, negative where a ray to the right crosses an odd count of edges.
  float nearest = 1e9f;
  bool inside = false;
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const glm::vec2 a = corners[j], b = corners[i];
    nearest = std::min(nearest, Segment(p, a, b, 0.0f));
    // The strict comparisons count a corner shared by two edges consistently, and let only edges
    // with differing y values reach the division.
    if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

float Star(glm::vec2 p, glm::vec2 centre, float outer, float inner, int points) {
  std::vector<glm::vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const float turn = static_cast<float>(i) * 3.14159265f / static_cast<float>(points);
    const float radius = i % 2 == 0 ? outer : inner;
    // Tips and notches alternate, so 5 points make 10 corners 36 degrees apart; the minus puts the
    // first tip upwards, as y runs down.
    corners.push_back(centre + radius * glm::vec2(std::sin(turn), -std::cos(turn)));
  }
  return Polygon(p, corners);
}

float Ring(glm::vec2 p, glm::vec2 centre, float radius, float width) {
  return std::abs(glm::length(p - centre) - radius) - width / 2.0f;
}

}  // namespace Sdf

PixelPainter::PixelPainter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, glm::vec4(0.0f)) {}

void PixelPainter::Fill(const Shape& shape, glm::vec4 colour) {
  Fill(shape, colour, {0.0f, 0.0f, static_cast<float>(width_), static_cast<float>(height_)});
}

void PixelPainter::Fill(const Shape& shape, glm::vec4 colour, glm::vec4 bounds) {
  Fill(
      shape, [colour](glm::vec2) { return colour; }, bounds);
}

void PixelPainter::Fill(const Shape& shape, const Paint& paint, glm::vec4 bounds) {
  // Plain truncation suffices for y, since negative values are raised to 0 anyway.
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x))), y0 = std::max(0, static_cast<int>(bounds.y));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(bounds.z)) + 1);
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bounds.w)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const glm::vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      // The edge is smoothed over one pixel: a centre 0.5 inside is fully covered, one on the edge
      // half, one 0.5 outside not at all.
      const float coverage = std::clamp(0.5f - shape(centre), 0.0f, 1.0f);
      if (coverage <= 0.0f) continue;
      glm::vec4 colour = paint(centre);
      colour.a *= coverage;
      Blend(x, y, colour);
    }
}

void PixelPainter::Shadow(const Shape& shape, glm::vec4 colour, float blur, glm::vec4 bounds) {
  const float soft = std::max(blur, 1.0f);
  // Through Fill's coverage formula this becomes 1 - 2 * distance / soft: with a blur of 8, full
  // strength at the edge, half at 2 pixels out and nothing from 4.
  Fill([&shape, soft](glm::vec2 p) { return shape(p) / soft * 2.0f - 0.5f; }, colour,
       bounds + glm::vec4(-soft, -soft, soft, soft));
}

void PixelPainter::VerticalGradient(glm::vec4 top, glm::vec4 bottom) {
  for (int y = 0; y < height_; ++y) {
    const glm::vec4 colour = glm::mix(top, bottom, (static_cast<float>(y) + 0.5f) / static_cast<float>(height_));
    for (int x = 0; x < width_; ++x) Blend(x, y, colour);
  }
}

void PixelPainter::Blend(int x, int y, glm::vec4 colour) {
  glm::vec4& under = pixels_[static_cast<std::size_t>(y) * width_ + x];
  const float alpha = colour.a + under.a * (1.0f - colour.a);
  // Nothing visible in either layer, and the division below would be by zero.
  if (alpha <= 0.0f) return;
  const glm::vec3 rgb = (glm::vec3(colour) * colour.a + glm::vec3(under) * under.a * (1.0f - colour.a)) / alpha;
  under = {rgb, alpha};
}

std::shared_ptr<const Sprite> PixelPainter::Take() {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = width_;
  sprite->height = height_;
  sprite->rgba = TakePixels();
  return sprite;
}

std::shared_ptr<const Sprite> PixelPainter::PaintedWhenShown(int width, int height,
                                                             std::function<void(PixelPainter&)> draw) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = width;
  sprite->height = height;
  // The closure owns its size and draw function, so it can run after this call has returned; each
  // run starts from a fresh, clear painter.
  sprite->paint = [width, height, draw = std::move(draw)] {
    PixelPainter painter(width, height);
    draw(painter);
    return painter.TakePixels();
  };
  return sprite;
}

// Copies rather than empties, so painting can go on afterwards and be taken again.
std::vector<std::uint8_t> PixelPainter::TakePixels() const {
  std::vector<std::uint8_t> rgba;
  rgba.reserve(pixels_.size() * 4);
  for (const glm::vec4& pixel : pixels_)
    for (int channel = 0; channel < 4; ++channel)
      rgba.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(pixel[channel], 0.0f, 1.0f) * 255.0f)));
  return rgba;
}
