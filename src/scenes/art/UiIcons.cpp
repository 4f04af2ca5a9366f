/*
 * Draws each icon as a signed distance shape, negative inside, on a fixed grid of 96 × 96 pixels
 * with y growing downwards. Paint picks the shape, Stamp lays its shadow and then its fill, and
 * some icons add plain fills on top for detail. Picture keeps one sprite per icon in a static
 * array and EmptyStar keeps its own, so later calls share the same pictures. The array's slots are
 * filled without a lock, so calls belong on one thread.
 */
#include "scenes/art/UiIcons.h"

#include "platform/image/PixelPainter.h"

#include <array>
#include <cmath>
#include <vector>

namespace {
// The coordinates in the shapes are written for this size; changing it alone would leave the
// drawings small or cut off.
constexpr int kSize = 96;
constexpr glm::vec2 kMid{48.0f, 48.0f};
constexpr glm::vec4 kWhite{1.0f};
constexpr glm::vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kDeepGold{0.85f, 0.5f, 0.05f, 1.0f};
constexpr float kPi = 3.14159265f;

using Shape = PixelPainter::Shape;

// The icon's outline with its shadow below it, then the icon itself.
void Stamp(PixelPainter& painter, const Shape& shape, glm::vec4 colour) {
  // Sampling the shape 4 pixels higher moves its shadow 4 pixels down. The shape is held by
  // reference, so this lambda is valid only while Stamp runs.
  painter.Shadow([&shape](glm::vec2 p) { return shape(p - glm::vec2(0.0f, 4.0f)); }, kShadow, 6.0f,
                 {0.0f, 0.0f, kSize, kSize});
  painter.Fill(shape, colour);
}

float Gear(glm::vec2 p) {
  const glm::vec2 d = p - kMid;
  const float turn = std::atan2(d.y, d.x);
  // Eight teeth: the rim's radius steps out where the cosine of eight times the angle is high.
  const float teeth = std::clamp(std::cos(8.0f * turn) * 3.0f, -1.0f, 1.0f) * 0.5f + 0.5f;
  // The rim's radius runs from 30 between teeth to 39 on them. At angle 0 the cosine is 1, so
  // teeth is 1 and the radius 39; at 22.5 degrees it is -1, giving 30. Tripling and clamping the
  // cosine flattens the tops and gaps and steepens the flanks.
  const float outline = glm::length(d) - (30.0f + 9.0f * teeth);
  return Sdf::Without(outline, Sdf::Circle(p, kMid, 12.0f));
}

float Speaker(glm::vec2 p) {
  const float box = Sdf::Box(p, {24.0f, 48.0f}, {8.0f, 11.0f}, 2.0f);
  // The cone starts at the middle of the box and at the box's own height, 37 to 59, so the two
  // join without a seam.
  const float cone = Sdf::Polygon(p, {{24.0f, 37.0f}, {46.0f, 18.0f}, {46.0f, 78.0f}, {24.0f, 59.0f}});
  return Sdf::Either(box, cone);
}

// An arc of a ring centred on `centre`, between two angles (radians, 0 to the right, y down).
float Arc(glm::vec2 p, glm::vec2 centre, float radius, float width, float from, float to) {
  const glm::vec2 d = p - centre;
  // atan2 gives angles from -pi to pi, so `from` must not exceed `to` and an arc cannot run across
  // the leftward direction.
  const float turn = std::atan2(d.y, d.x);
  if (turn >= from && turn <= to) return Sdf::Ring(p, centre, radius, width);
  const glm::vec2 a = centre + radius * glm::vec2(std::cos(from), std::sin(from));
  const glm::vec2 b = centre + radius * glm::vec2(std::cos(to), std::sin(to));
  // Outside the sweep the distance is taken to the nearer end point less half the width, which
  // gives the arc round caps as thick as the ring.
  return std::min(glm::length(p - a), glm::length(p - b)) - width / 2.0f;
}

void Paint(UiIcon icon, PixelPainter& painter) {
  switch (icon) {
    case UiIcon::None: return;
    case UiIcon::Play:
      Stamp(
          painter,
          [](glm::vec2 p) {
            // Subtracting from a distance grows the shape by that many pixels and rounds its
            // corners.
            return Sdf::Polygon(p, {{30.0f, 18.0f}, {78.0f, 48.0f}, {30.0f, 78.0f}}) - 3.0f;
          },
          kWhite);
      break;
    case UiIcon::Settings: Stamp(painter, Gear, kWhite); break;
    case UiIcon::Star:
      Stamp(
          painter,
          [](glm::vec2 p) {
            return Sdf::Star(p, {48.0f, 51.0f}, 42.0f, 18.0f) - 2.0f;
          },
          kGold);
      // A plain fill, since a second Stamp would cast the inner star's shadow onto the outer one.
      painter.Fill(
          [](glm::vec2 p) {
            return Sdf::Star(p, {48.0f, 51.0f}, 30.0f, 12.0f);
          },
          glm::vec4(1.0f, 0.92f, 0.45f, 1.0f));
      break;
    case UiIcon::Coin:
      Stamp(
          painter, [](glm::vec2 p) { return Sdf::Circle(p, kMid, 40.0f); }, kDeepGold);
      // The face sits 3 pixels above the coin's middle, so the darker rim is 4 pixels thick at the
      // top and 10 at the bottom, like an edge seen from above.
      painter.Fill([](glm::vec2 p) { return Sdf::Circle(p, {48.0f, 45.0f}, 33.0f); }, kGold);
      painter.Fill([](glm::vec2 p) { return Sdf::Star(p, {48.0f, 47.0f}, 20.0f, 9.0f); }, kDeepGold);
      break;
    case UiIcon::Share:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const glm::vec2 a{68.0f, 24.0f}, b{28.0f, 48.0f}, c{68.0f, 72.0f};
            float d = Sdf::Either(Sdf::Segment(p, a, b, 8.0f), Sdf::Segment(p, b, c, 8.0f));
            // The dots are wider than the links, so they cover the links' ends.
            for (const glm::vec2 dot : {a, b, c}) d = Sdf::Either(d, Sdf::Circle(p, dot, 13.0f));
            return d;
          },
          kWhite);
      break;
    case UiIcon::SoundOn:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const glm::vec2 from{44.0f, 48.0f};
            // Both waves share a centre near the cone's mouth and open about 46 degrees up and
            // down. The outer one ends at x = 44 + 32 + 3.5 = 79.5, inside the canvas.
            return Sdf::Either(Speaker(p), Sdf::Either(Arc(p, from, 16.0f, 7.0f, -0.8f, 0.8f),
                                                       Arc(p, from, 32.0f, 7.0f, -0.8f, 0.8f)));
          },
          kWhite);
      break;
    case UiIcon::SoundOff:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const float cross = Sdf::Either(Sdf::Segment(p, {58.0f, 36.0f}, {80.0f, 60.0f}, 8.0f),
                                            Sdf::Segment(p, {80.0f, 36.0f}, {58.0f, 60.0f}, 8.0f));
            return Sdf::Either(Speaker(p), cross);
          },
          kWhite);
      break;
    case UiIcon::Pause:
      Stamp(
          painter,
          [](glm::vec2 p) {
            // Boxes take a centre and half sizes: these bars span 25 to 43 and 53 to 71, evenly
            // placed about the middle at 48.
            return Sdf::Either(Sdf::Box(p, {34.0f, 48.0f}, {9.0f, 28.0f}, 4.0f),
                               Sdf::Box(p, {62.0f, 48.0f}, {9.0f, 28.0f}, 4.0f));
          },
          kWhite);
      break;
    case UiIcon::Home:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const float roof = Sdf::Polygon(p, {{48.0f, 12.0f}, {86.0f, 46.0f}, {10.0f, 46.0f}}) - 2.0f;
            const float walls = Sdf::Box(p, {48.0f, 60.0f}, {26.0f, 22.0f}, 3.0f);
            // The door reaches y = 83, just past the walls' bottom at 82, so no sliver closes the
            // doorway.
            return Sdf::Without(Sdf::Either(roof, walls), Sdf::Box(p, {48.0f, 70.0f}, {8.0f, 13.0f}, 2.0f));
          },
          kWhite);
      break;
    case UiIcon::Close:
      Stamp(
          painter,
          [](glm::vec2 p) {
            return Sdf::Either(Sdf::Segment(p, {26.0f, 26.0f}, {70.0f, 70.0f}, 14.0f),
                               Sdf::Segment(p, {70.0f, 26.0f}, {26.0f, 70.0f}, 14.0f));
          },
          kWhite);
      break;
    case UiIcon::Previous:
    case UiIcon::Next: {
      const float side = icon == UiIcon::Next ? 1.0f : -1.0f;
      Stamp(
          painter,
          [side](glm::vec2 p) {
            // Both arrows are one drawing mirrored about x = 48: for Next the tip is at 64 and the
            // arms start at 36, for Previous at 32 and 60.
            const glm::vec2 tip{48.0f + side * 16.0f, 48.0f};
            return Sdf::Either(Sdf::Segment(p, tip, {48.0f - side * 12.0f, 20.0f}, 15.0f),
                               Sdf::Segment(p, tip, {48.0f - side * 12.0f, 76.0f}, 15.0f));
          },
          kWhite);
      break;
    }
    case UiIcon::Lock:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const float body = Sdf::Box(p, {48.0f, 60.0f}, {26.0f, 22.0f}, 6.0f);
            // With y down, angles from -pi to 0 are the upper half of the ring. Its ends at x = 32
            // and 64 are where the legs take over and run into the body.
            const float shackle = Arc(p, {48.0f, 38.0f}, 16.0f, 9.0f, -kPi, 0.0f);
            const float legs = Sdf::Either(Sdf::Segment(p, {32.0f, 38.0f}, {32.0f, 44.0f}, 9.0f),
                                           Sdf::Segment(p, {64.0f, 38.0f}, {64.0f, 44.0f}, 9.0f));
            return Sdf::Without(Sdf::Either(body, Sdf::Either(shackle, legs)), Sdf::Circle(p, {48.0f, 58.0f}, 5.0f));
          },
          kWhite);
      break;
    case UiIcon::Video:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const float screen = Sdf::Box(p, {48.0f, 48.0f}, {38.0f, 28.0f}, 8.0f);
            // The triangle is cut out, not painted, so the button's tone shows through it.
            return Sdf::Without(screen, Sdf::Polygon(p, {{40.0f, 34.0f}, {62.0f, 48.0f}, {40.0f, 62.0f}}));
          },
          kWhite);
      break;
    case UiIcon::Retry:
      Stamp(
          painter,
          [](glm::vec2 p) {
            // The sweep leaves a gap of 0.9 radians at the upper left, where the arrow head goes.
            const float arc = Arc(p, kMid, 28.0f, 11.0f, -kPi + 0.9f, kPi);
            const float head = Sdf::Polygon(p, {{8.0f, 28.0f}, {40.0f, 22.0f}, {22.0f, 50.0f}});
            return Sdf::Either(arc, head);
          },
          kWhite);
      break;
    case UiIcon::Gift:
      Stamp(
          painter,
          [](glm::vec2 p) {
            const float box = Sdf::Box(p, {48.0f, 60.0f}, {30.0f, 24.0f}, 4.0f);
            const float lid = Sdf::Box(p, {48.0f, 34.0f}, {36.0f, 8.0f}, 3.0f);
            const float bow = Sdf::Either(Sdf::Circle(p, {38.0f, 20.0f}, 9.0f), Sdf::Circle(p, {58.0f, 20.0f}, 9.0f));
            const float ribbon = Sdf::Box(p, {48.0f, 52.0f}, {5.0f, 32.0f});
            // The ribbon is cut away last, from the bow, lid and box together. It runs from y = 20
            // to the box's bottom at 84, so the present is split into two halves.
            return Sdf::Without(Sdf::Either(Sdf::Either(box, lid), bow), ribbon);
          },
          kWhite);
      break;
    case UiIcon::Games:
      Stamp(
          painter,
          [](glm::vec2 p) {
            // A huge distance stands for an empty shape, so the first tile replaces it when
            // joined.
            float d = 1e9f;
            for (const float x : {30.0f, 66.0f})
              for (const float y : {30.0f, 66.0f}) d = Sdf::Either(d, Sdf::Box(p, {x, y}, {14.0f, 14.0f}, 5.0f));
            return d;
          },
          kWhite);
      break;
  }
}
}  // namespace

std::shared_ptr<const Sprite> UiIcons::Picture(UiIcon icon) {
  if (icon == UiIcon::None) return nullptr;
  // Sized by the last enumerator: an icon added after Games needs this bound moved too, or its
  // index would fall outside the array.
  static std::array<std::shared_ptr<const Sprite>, static_cast<std::size_t>(UiIcon::Games) + 1> made;
  auto& picture = made[static_cast<std::size_t>(icon)];
  if (!picture)
    picture = PixelPainter::PaintedWhenShown(kSize, kSize, [icon](PixelPainter& painter) { Paint(icon, painter); });
  return picture;
}

std::shared_ptr<const Sprite> UiIcons::EmptyStar() {
  static const std::shared_ptr<const Sprite> star =
      PixelPainter::PaintedWhenShown(kSize, kSize, [](PixelPainter& painter) {
        // Filled without Stamp, so it has no shadow. The outline is the same as the gold star's,
        // so swapping one for the other does not shift it.
        painter.Fill(
            [](glm::vec2 p) {
              return Sdf::Star(p, {48.0f, 51.0f}, 42.0f, 18.0f) - 2.0f;
            },
            glm::vec4(0.35f, 0.38f, 0.5f, 1.0f));
        painter.Fill(
            [](glm::vec2 p) {
              return Sdf::Star(p, {48.0f, 51.0f}, 32.0f, 12.0f);
            },
            glm::vec4(0.22f, 0.25f, 0.36f, 1.0f));
      });
  return star;
}
