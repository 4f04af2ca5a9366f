/*
 * Paints a game's picture back to front: a sky, sun, clouds, hills and ground fill the canvas,
 * then the hero goes on top inside a square. A shape is a function of a pixel that is negative
 * inside and positive outside, with y growing downwards. Later fills cover earlier ones, so the
 * order of the calls decides what hides what. Sizes are fractions of the canvas or of the hero's
 * square, so one drawing serves any size. The public methods differ only in which of the two
 * painting steps they run.
 */
#include "scenes/art/PosterArt.h"

#include "platform/image/PixelPainter.h"

#include <cmath>

namespace {
constexpr glm::vec4 kOutline{0.12f, 0.1f, 0.16f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

glm::vec4 Opaque(glm::vec3 colour) { return {colour, 1.0f}; }
// Only the colour is scaled; alpha stays 1, so a shaded part still covers what lies behind it.
glm::vec4 Shade(glm::vec3 colour, float by) { return {colour * by, 1.0f}; }

// A layer of rolling hills: everything below a wave across the picture.
void Hills(PixelPainter& painter, float base, float height, float waves, float phase, glm::vec4 colour) {
  const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
  painter.Fill(
      [=](glm::vec2 p) {
        // The crest swings between h * (base - height) and h * base: with base 0.68 and height
        // 0.12, from 0.56h to 0.68h. Dividing by the width makes `waves` the number of full swings
        // across the picture at any size.
        const float top = h * base - h * height * (0.5f + 0.5f * std::sin(p.x / w * waves * 6.2832f + phase));
        return top - p.y;
      },
      colour);
}

void Scene(PixelPainter& painter, const PosterGame& game) {
  const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
  // Round things are sized by the shorter side, so they keep their look in portrait and landscape:
  // at 1920 × 1080 the sun's radius is 108 in both orientations.
  const float unit = std::min(w, h);
  painter.VerticalGradient(Opaque(game.skyTop), Opaque(game.skyBottom));
  // The sun with a soft glow, high on the right.
  const glm::vec2 sun{w * 0.78f, h * 0.2f};
  // A shadow in a light colour serves as the glow. It goes before the disc, which then covers its
  // middle.
  painter.Shadow([=](glm::vec2 p) { return Sdf::Circle(p, sun, unit * 0.1f); }, {1.0f, 0.95f, 0.6f, 0.6f}, unit * 0.12f,
                 {0.0f, 0.0f, w, h});
  painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, sun, unit * 0.1f); }, {1.0f, 0.93f, 0.45f, 1.0f});
  // Two clouds.
  for (const glm::vec2 at : {glm::vec2(w * 0.22f, h * 0.16f), glm::vec2(w * 0.55f, h * 0.3f)}) {
    const float r = unit * 0.055f;
    // The three puffs are joined into one shape because the colour is slightly transparent;
    // separate fills would show brighter patches where they overlap.
    painter.Fill(
        [=](glm::vec2 p) {
          return Sdf::Either(
              Sdf::Either(Sdf::Circle(p, at, r), Sdf::Circle(p, at + glm::vec2(r * 1.1f, r * 0.2f), r * 0.8f)),
              Sdf::Circle(p, at - glm::vec2(r * 1.1f, -r * 0.25f), r * 0.7f));
        },
        {1.0f, 1.0f, 1.0f, 0.92f});
  }
  // Each layer fills down to the bottom edge, so the far hills must come before the near ones,
  // whose crests run from 0.68h to 0.76h, and the ground from 0.8h comes last.
  Hills(painter, 0.68f, 0.12f, 1.5f, 0.5f, Shade(game.hills, 0.8f));
  Hills(painter, 0.76f, 0.08f, 2.5f, 2.0f, Opaque(game.hills));
  // The ground with a track across it.
  painter.Fill([=](glm::vec2 p) { return h * 0.8f - p.y; }, Opaque(game.ground));
  // A band centred on 0.86h with half its height on each side, so it runs from 0.83h to 0.89h.
  painter.Fill([=](glm::vec2 p) { return std::abs(p.y - h * 0.86f) - h * 0.03f; }, Shade(game.ground, 0.75f));
}

// The hero in a square of `s` pixels whose top-left is `o`.
void DrawHero(PixelPainter& painter, const PosterGame& game, glm::vec2 o, float s) {
  // Maps fractions of the square to canvas pixels: with o = (100, 50) and s = 200, at(0.5, 0.95)
  // is (200, 240). It holds copies, so the shapes below can copy it in turn.
  const auto at = [o, s](float x, float y) { return o + glm::vec2(x, y) * s; };
  const glm::vec4 body = Opaque(game.accent);
  const glm::vec4 dark = Shade(game.accent, 0.7f);
  // Left, top, right and bottom of the square with a tenth of its size added on each side. A part
  // drawn beyond this margin needs wider bounds.
  const glm::vec4 bounds{o.x - s * 0.1f, o.y - s * 0.1f, o.x + s * 1.1f, o.y + s * 1.1f};
  const float line = s * 0.07f;
  // Soft shadow on the ground.
  painter.Fill([=](glm::vec2 p) { return Sdf::Box(p, at(0.5f, 0.95f), glm::vec2(s * 0.34f, s * 0.03f), s * 0.03f); },
               {0.0f, 0.0f, 0.0f, 0.25f}, bounds);
  // The pupil sits a quarter radius to the right, so the hero looks where it runs. Its far edge is
  // at 0.25 + 0.55 = 0.8 of the radius, still within the white.
  const auto eye = [&](glm::vec2 c, float r) {
    painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, c, r); }, kWhite, bounds);
    painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, c + glm::vec2(r * 0.25f, 0.0f), r * 0.55f); }, kOutline,
                 bounds);
  };
  switch (game.hero) {
    case PosterHero::Horse:
    case PosterHero::Lion:
    // These three share one skeleton; the tail, the head's place, the mane and the muzzle tell
    // them apart.
    case PosterHero::Cat: {
      const bool cat = game.hero == PosterHero::Cat;
      // Four legs mid-gallop, then the body, the neck and the head.
      for (const auto& [from, to] :
           {std::pair{at(0.32f, 0.55f), at(0.18f, 0.86f)}, std::pair{at(0.4f, 0.55f), at(0.42f, 0.9f)},
            std::pair{at(0.64f, 0.55f), at(0.62f, 0.9f)}, std::pair{at(0.7f, 0.55f), at(0.86f, 0.82f)}})
        painter.Fill([=, from = from, to = to](glm::vec2 p) { return Sdf::Segment(p, from, to, line * 1.3f); }, dark,
                     bounds);
      // The corner radius equals half the height, which rounds the ends fully. The body spans 0.4
      // to 0.64 of the square and hides the tops of the legs, which start at 0.55.
      painter.Fill(
          [=](glm::vec2 p) { return Sdf::Box(p, at(0.5f, 0.52f), glm::vec2(s * 0.25f, s * 0.12f), s * 0.12f); }, body,
          bounds);
      // The tail.
      painter.Fill([=](glm::vec2 p) { return Sdf::Segment(p, at(0.26f, 0.48f), at(0.1f, cat ? 0.25f : 0.6f), line); },
                   dark, bounds);
      const glm::vec2 head = cat ? at(0.76f, 0.36f) : at(0.8f, 0.28f);
      painter.Fill([=](glm::vec2 p) { return Sdf::Segment(p, at(0.68f, 0.48f), head, s * 0.13f); }, body, bounds);
      // The mane is a wider disc under the head, so it must be painted first; 0.05s of it shows
      // around the head.
      if (game.hero == PosterHero::Lion)
        painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, head, s * 0.15f); }, dark, bounds);
      painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, head, s * 0.1f); }, body, bounds);
      if (game.hero == PosterHero::Horse)
        painter.Fill(
            [=](glm::vec2 p) { return Sdf::Segment(p, head, head + glm::vec2(s * 0.12f, s * 0.06f), s * 0.1f); }, body,
            bounds);
      for (const float side : {-1.0f, 1.0f})
        painter.Fill(
            [=](glm::vec2 p) {
              // `side` only shifts the ear left or right; both ears lean the same way. The base
              // lies inside the head's circle, so no gap shows.
              const glm::vec2 base = head + glm::vec2(side * s * 0.05f, -s * 0.07f);
              return Sdf::Polygon(p, {base - glm::vec2(s * 0.04f, 0.0f), base + glm::vec2(s * 0.01f, -s * 0.09f),
                                      base + glm::vec2(s * 0.05f, 0.0f)});
            },
            dark, bounds);
      eye(head + glm::vec2(s * 0.03f, -s * 0.015f), s * 0.035f);
      break;
    }
    case PosterHero::Eagle: {
      // The wings go first, because the body has to cover the point where they meet.
      painter.Fill(
          [=](glm::vec2 p) {
            return Sdf::Polygon(p, {at(0.1f, 0.25f), at(0.5f, 0.5f), at(0.3f, 0.55f)});
          },
          dark, bounds);
      painter.Fill(
          [=](glm::vec2 p) {
            return Sdf::Polygon(p, {at(0.9f, 0.2f), at(0.5f, 0.5f), at(0.68f, 0.56f)});
          },
          dark, bounds);
      painter.Fill([=](glm::vec2 p) { return Sdf::Box(p, at(0.5f, 0.55f), glm::vec2(s * 0.18f, s * 0.1f), s * 0.1f); },
                   body, bounds);
      painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, at(0.72f, 0.46f), s * 0.09f); }, kWhite, bounds);
      painter.Fill(
          [=](glm::vec2 p) {
            return Sdf::Polygon(p, {at(0.79f, 0.43f), at(0.9f, 0.49f), at(0.79f, 0.52f)});
          },
          {1.0f, 0.8f, 0.1f, 1.0f}, bounds);
      // The eye's white vanishes against the white head, so only the pupil shows.
      eye(at(0.74f, 0.44f), s * 0.03f);
      break;
    }
    case PosterHero::Elephant: {
      for (const float x : {0.32f, 0.44f, 0.6f, 0.72f})
        painter.Fill([=](glm::vec2 p) { return Sdf::Box(p, at(x, 0.78f), glm::vec2(s * 0.06f, s * 0.12f), s * 0.04f); },
                     dark, bounds);
      painter.Fill([=](glm::vec2 p) { return Sdf::Box(p, at(0.5f, 0.55f), glm::vec2(s * 0.3f, s * 0.2f), s * 0.18f); },
                   body, bounds);
      painter.Fill([=](glm::vec2 p) { return Sdf::Segment(p, at(0.85f, 0.5f), at(0.95f, 0.78f), s * 0.08f); }, body,
                   bounds);
      painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, at(0.78f, 0.42f), s * 0.15f); }, body, bounds);
      // The ear is darker and painted after the head, which makes it stand out in front.
      painter.Fill([=](glm::vec2 p) { return Sdf::Circle(p, at(0.68f, 0.44f), s * 0.12f); }, dark, bounds);
      eye(at(0.82f, 0.38f), s * 0.035f);
      break;
    }
    case PosterHero::Jeep:
    case PosterHero::Tractor: {
      const bool tractor = game.hero == PosterHero::Tractor;
      painter.Fill(
          [=](glm::vec2 p) { return Sdf::Box(p, at(0.5f, 0.58f), glm::vec2(s * 0.38f, s * 0.14f), s * 0.06f); }, body,
          bounds);
      painter.Fill(
          [=](glm::vec2 p) {
            return Sdf::Box(p, at(tractor ? 0.36f : 0.45f, 0.36f), glm::vec2(s * (tractor ? 0.14f : 0.2f), s * 0.12f),
                            s * 0.04f);
          },
          dark, bounds);
      painter.Fill(
          [=](glm::vec2 p) {
            return Sdf::Box(p, at(tractor ? 0.36f : 0.45f, 0.37f), glm::vec2(s * 0.1f, s * 0.07f), s * 0.03f);
          },
          {0.7f, 0.9f, 1.0f, 1.0f}, bounds);
      const float back = tractor ? 0.17f : 0.12f;
      for (const auto& [x, r] : {std::pair{0.27f, back}, std::pair{0.76f, 0.12f}}) {
        // The centre is raised by the wheel's own radius, so wheels of different sizes stand on
        // one line: 0.67 + 0.17 and 0.72 + 0.12 both give 0.84. The bindings are captured by name
        // because plain [=] cannot take structured bindings before C++20.
        painter.Fill([=, x = x, r = r](glm::vec2 p) { return Sdf::Circle(p, at(x, 0.84f - r), s * r); }, kOutline,
                     bounds);
        painter.Fill([=, x = x, r = r](glm::vec2 p) { return Sdf::Circle(p, at(x, 0.84f - r), s * r * 0.45f); },
                     {0.85f, 0.85f, 0.9f, 1.0f}, bounds);
      }
      break;
    }
  }
}

}  // namespace

std::shared_ptr<const Sprite> PosterArt::Background(const PosterGame& game, int width, int height) {
  // The game is captured by copy, so the painting does not depend on the caller's object still
  // existing.
  return PixelPainter::PaintedWhenShown(width, height, [game](PixelPainter& painter) { Scene(painter, game); });
}

std::shared_ptr<const Sprite> PosterArt::Poster(const PosterGame& game, int width, int height) {
  return PixelPainter::PaintedWhenShown(width, height, [game](PixelPainter& painter) {
    Scene(painter, game);
    const float w = static_cast<float>(painter.Width()), h = static_cast<float>(painter.Height());
    // The hero is limited by width in portrait and by height in landscape: 1080 × 1920 gives
    // min(864, 960) = 864, while 1920 × 1080 gives min(1536, 540) = 540.
    const float size = std::min(w * 0.8f, h * 0.5f);
    // Centred across, with the square's bottom at 0.88h, which puts the feet on the track.
    DrawHero(painter, game, {(w - size) / 2.0f, h * 0.88f - size}, size);
  });
}

std::shared_ptr<const Sprite> PosterArt::Hero(const PosterGame& game, int size) {
  return PixelPainter::PaintedWhenShown(size, size, [game](PixelPainter& painter) {
    DrawHero(painter, game, {0.0f, 0.0f}, static_cast<float>(painter.Width()));
  });
}
