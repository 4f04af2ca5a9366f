#include "scenes/builders/RaceSprites.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A picture of `size` × `size` pixels from a colour per point, the point in -1…1 each way, y up. The
// colour is straight (not premultiplied), alpha 0 outside the shape.
std::shared_ptr<const Sprite> Paint(int size, const std::function<glm::vec4(glm::vec2)>& colourAt) {
  auto sprite = std::make_shared<Sprite>();
  sprite->width = size;
  sprite->height = size;
  sprite->rgba.resize(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec2 point{(2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(size)) - 1.0f,
                            1.0f - (2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(size))};
      const glm::vec4 colour = glm::clamp(colourAt(point), glm::vec4(0.0f), glm::vec4(1.0f));
      const std::size_t at = (static_cast<std::size_t>(y) * size + x) * 4;
      for (int c = 0; c < 4; ++c) sprite->rgba[at + c] = static_cast<std::uint8_t>(std::lround(colour[c] * 255.0f));
    }
  return sprite;
}

// Coverage of a shape from its signed distance (negative inside), over about one pixel of `size`.
float Inside(float distance, int size) {
  return std::clamp(0.5f - distance * 0.5f * static_cast<float>(size), 0.0f, 1.0f);
}

// Distance to a triangle pointing down, its corners rounded by `round`.
float DownTriangle(glm::vec2 p, float round) {
  // Edges: the top, and the two slanted sides meeting at the bottom tip.
  const glm::vec2 left = glm::normalize(glm::vec2(-0.9f, -0.5f));
  const glm::vec2 right{-left.x, left.y};
  const float top = p.y - 0.55f;
  const float sideLeft = glm::dot(p - glm::vec2(0.0f, -0.75f), left);
  const float sideRight = glm::dot(p - glm::vec2(0.0f, -0.75f), right);
  return std::max({top, sideLeft, sideRight}) + round;
}

// A five-pointed star's distance, roughly: its rim swings between `inner` and `outer` with the turn.
float Star(glm::vec2 p, float inner, float outer) {
  const float turn = std::atan2(p.y, p.x) - 0.5f * kPi;
  const float point = std::pow(0.5f + 0.5f * std::cos(5.0f * turn), 2.2f);
  return glm::length(p) - (inner + (outer - inner) * point);
}

glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
  const float alpha = top.a + bottom.a * (1.0f - top.a);
  if (alpha <= 0.0f) return glm::vec4(0.0f);
  return {(glm::vec3(top) * top.a + glm::vec3(bottom) * bottom.a * (1.0f - top.a)) / alpha, alpha};
}

const glm::vec3 kGoldLight{1.0f, 0.88f, 0.35f};
const glm::vec3 kGold{0.98f, 0.72f, 0.12f};
const glm::vec3 kGoldDark{0.72f, 0.45f, 0.05f};

// A gold disc of radius `radius` lit from the top left, with a darker rim and a raised star.
glm::vec4 GoldDisc(glm::vec2 p, float radius, int size, bool star) {
  const float r = glm::length(p);
  const float disc = Inside(r - radius, size);
  if (disc <= 0.0f) return glm::vec4(0.0f);
  const float light = 0.5f + 0.5f * glm::dot(glm::normalize(glm::vec2(-0.6f, 0.8f)), p / radius);
  glm::vec3 colour = glm::mix(kGold, kGoldLight, light * 0.8f);
  const float rim = Inside(radius * 0.8f - r, size);  // 1 in the rim band
  colour = glm::mix(colour, glm::mix(kGoldDark, kGold, light), rim);
  if (star) {
    const float starShape = Inside(Star(p / radius, 0.28f, 0.62f), size);
    colour = glm::mix(colour, glm::mix(kGoldLight, glm::vec3(1.0f), 0.4f), starShape);
  }
  // A gleam across the upper left.
  const float gleam = std::exp(-std::pow((p.x + p.y * 0.6f + 0.25f * radius) / (0.12f * radius), 2.0f));
  colour = glm::mix(colour, glm::vec3(1.0f), 0.35f * gleam * (1.0f - rim));
  return {colour, disc};
}

}  // namespace

std::shared_ptr<const Sprite> RaceSprites::DownArrow() {
  static const auto sprite = Paint(96, [](glm::vec2 p) {
    const float edge = DownTriangle(p, 0.08f) - 0.08f;
    return glm::vec4(1.0f, 1.0f, 1.0f, Inside(edge, 96));
  });
  return sprite;
}

std::shared_ptr<const Sprite> RaceSprites::Ring() {
  static const auto sprite = Paint(256, [](glm::vec2 p) {
    const float band = std::abs(glm::length(p) - 0.88f) - 0.1f;
    return glm::vec4(1.0f, 1.0f, 1.0f, Inside(band, 256));
  });
  return sprite;
}

std::shared_ptr<const Sprite> RaceSprites::Medal() {
  static const auto sprite = Paint(256, [](glm::vec2 p) {
    // Two ribbon tails behind the medal, hanging from its top, cut in a V at their ends.
    glm::vec4 ribbon(0.0f);
    for (const float side : {-1.0f, 1.0f}) {
      const glm::vec2 q{p.x - side * 0.28f, p.y};
      const float slant = q.x + side * 0.25f * (q.y - 0.2f);
      const float width = std::abs(slant) - 0.2f;
      const float height = std::max(q.y - 0.95f, -0.9f - q.y - 0.25f * std::abs(slant) * 4.0f);
      const float tail = Inside(std::max(width, height), 256);
      const glm::vec3 colour = side < 0.0f ? glm::vec3(0.85f, 0.15f, 0.2f) : glm::vec3(0.2f, 0.4f, 0.9f);
      ribbon = Over({colour * (0.85f + 0.15f * q.y), tail}, ribbon);
    }
    const glm::vec2 centre{0.0f, -0.1f};
    return Over(GoldDisc(p - centre, 0.62f, 256, true), ribbon);
  });
  return sprite;
}

std::shared_ptr<const Sprite> RaceSprites::Shine() {
  static const auto sprite = Paint(256, [](glm::vec2 p) {
    const float r = glm::length(p);
    const float turn = std::atan2(p.y, p.x);
    const float rays = std::pow(0.5f + 0.5f * std::cos(12.0f * turn), 6.0f);
    const float fade = std::clamp(1.0f - r, 0.0f, 1.0f);
    return glm::vec4(1.0f, 1.0f, 1.0f, fade * (0.25f + 0.75f * rays) * fade);
  });
  return sprite;
}

std::shared_ptr<const Sprite> RaceSprites::Coin() {
  static const auto sprite = Paint(96, [](glm::vec2 p) { return GoldDisc(p, 0.92f, 96, true); });
  return sprite;
}
