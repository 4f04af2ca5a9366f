// make-remote-pictures FOLDER: draws the six promotional pictures of the demo remote-configuration site
// (assets/remote/) and writes them into FOLDER as PNGs: the menu and exit advertisements, two
// more-games pictures and two more-games icons, each of the maker's game that its link in the demo
// document opens. The pictures are simple flat drawings, so the files stay small and the same every
// time.
#include "platform/image/PngEncoder.h"
#include "platform/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <tuple>

namespace {

struct Colour {
  std::uint8_t r, g, b;
};

// t is clamped, so a value outside 0 to 1 gives one of the two end colours. The bytes widen to int
// before the subtraction, so a channel may fall as well as rise. Red from kSky to kHaze at 0.5 is
// 110 + 110 * 0.5 = 165.
Colour Mix(Colour a, Colour b, float t) {
  const auto channel = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f)));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// A picture being drawn; y runs down from the top, as in the file.
class Canvas {
public:
  // Every byte starts at 255, colour and alpha alike, so an unpainted canvas is opaque white.
  Canvas(int width, int height) {
    sprite_.width = width;
    sprite_.height = height;
    sprite_.rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
  }

  // Paints every pixel for which `inside(x, y)` holds.
  void Fill(const std::function<bool(float, float)>& inside, Colour colour) {
    // The 0.5 tests each pixel at its centre, so a Rect from 4 to 124 paints columns 4 to 123. A
    // shape may reach past the picture, because only pixels inside it are tested.
    for (int y = 0; y < sprite_.height; ++y)
      for (int x = 0; x < sprite_.width; ++x)
        if (inside(x + 0.5f, y + 0.5f)) Put(x, y, colour);
  }
  // Paints the rows from fromY up to but not including toY. The bottom is cut at the picture's
  // height but the top is not, so fromY must not be negative: Put does not check its coordinates.
  // From 0 to 520, row 260 is mixed at 0.5.
  void VerticalGradient(Colour top, Colour bottom, float fromY, float toY) {
    for (int y = static_cast<int>(fromY); y < std::min(static_cast<float>(sprite_.height), toY); ++y)
      for (int x = 0; x < sprite_.width; ++x) Put(x, y, Mix(top, bottom, (y - fromY) / (toY - fromY)));
  }
  void Rect(float left, float top, float right, float bottom, Colour colour) {
    Fill([=](float x, float y) { return x >= left && x < right && y >= top && y < bottom; }, colour);
  }
  void Ellipse(float cx, float cy, float rx, float ry, Colour colour) {
    Fill([=](float x, float y) { return std::pow((x - cx) / rx, 2.0f) + std::pow((y - cy) / ry, 2.0f) <= 1.0f; },
         colour);
  }
  void RoundedRect(float left, float top, float right, float bottom, float radius, Colour colour) {
    Fill(
        [=](float x, float y) {
          // dx and dy tell how far the point lies outside an inner rectangle that is smaller by
          // radius on each side, so the circle test matters only in the corners. For the red
          // button, 150 to 450 by 790 to 870 with radius 35, the point (150.5, 790.5) has dx = dy
          // = 34.5; 2380.5 exceeds 1225, so it stays unpainted.
          const float dx = std::max({left + radius - x, 0.0f, x - (right - radius)});
          const float dy = std::max({top + radius - y, 0.0f, y - (bottom - radius)});
          return x >= left && x < right && y >= top && y < bottom && dx * dx + dy * dy <= radius * radius;
        },
        colour);
  }
  // A triangle pointing right, as on a play button.
  void PlayMark(float cx, float cy, float size, Colour colour) {
    // The half height shrinks from 0.6 * size at the left edge to 0 at cx + size / 2. Beyond the
    // tip the limit is negative, so no point there passes.
    Fill([=](float x, float y) { return x >= cx - size / 2 && std::abs(y - cy) <= (cx + size / 2 - x) * 0.6f; },
         colour);
  }

  const Sprite& Picture() const { return sprite_; }

private:
  void Put(int x, int y, Colour colour) {
    std::uint8_t* pixel = &sprite_.rgba[(static_cast<std::size_t>(y) * sprite_.width + x) * 4];
    pixel[0] = colour.r;
    pixel[1] = colour.g;
    pixel[2] = colour.b;
    pixel[3] = 255;
  }

  Sprite sprite_;
};

constexpr Colour kSky{110, 190, 245}, kHaze{220, 240, 255}, kGrass{90, 180, 70}, kDarkGrass{50, 130, 50},
    kTrack{200, 120, 70}, kWhite{255, 255, 255}, kSun{255, 215, 70}, kBrown{140, 90, 50}, kRed{225, 60, 55},
    kBlue{40, 90, 200}, kYellow{250, 200, 40}, kDark{40, 40, 50}, kJeep{70, 120, 60}, kRiver{60, 140, 210},
    kMane{170, 100, 30};

// A four-legged animal in profile, facing right, standing on `groundY`.
void Animal(Canvas& canvas, float x, float groundY, float size, Colour body) {
  canvas.Ellipse(x, groundY - size * 0.9f, size * 0.8f, size * 0.42f, body);
  canvas.Ellipse(x + size * 0.85f, groundY - size * 1.35f, size * 0.32f, size * 0.26f, body);
  for (float leg : {-0.5f, -0.2f, 0.25f, 0.55f})
    canvas.Rect(x + leg * size, groundY - size * 0.6f, x + leg * size + size * 0.14f, groundY, body);
  // The eye comes last, because a later shape replaces the pixels of an earlier one and the head
  // would cover it.
  canvas.Ellipse(x + size * 0.95f, groundY - size * 1.4f, size * 0.05f, size * 0.05f, kDark);
}

// A landscape with a race track: sky above `horizon`, grass below, the track crossing the grass.
void Landscape(Canvas& canvas, float horizon, float trackTop, float trackBottom) {
  const float width = static_cast<float>(canvas.Picture().width);
  const float height = static_cast<float>(canvas.Picture().height);
  // Sky and grass meet at the horizon and together fill the canvas, so the track and its dashes
  // must follow, or the grass would cover them.
  canvas.VerticalGradient(kSky, kHaze, 0, horizon);
  canvas.VerticalGradient(kGrass, kDarkGrass, horizon, height);
  canvas.Rect(0, trackTop, width, trackBottom, kTrack);
  // Dashes are 30 long with gaps of 30; a picture 600 wide gets ten, the last from 540 to 570.
  for (float x = 0; x < width; x += 60)
    canvas.Rect(x, (trackTop + trackBottom) / 2 - 3, x + 30, (trackTop + trackBottom) / 2 + 3, kWhite);
}

// What sets an animal apart on its picture.
enum class Marking { none, spots, mane };

// Black patches on the body, as on a cow.
void Spots(Canvas& canvas, float x, float groundY, float size) {
  for (const auto& [dx, dy, r] :
       {std::tuple{-0.35f, 0.95f, 0.2f}, std::tuple{0.2f, 0.8f, 0.17f}, std::tuple{0.45f, 1.05f, 0.12f}})
    canvas.Ellipse(x + dx * size, groundY - dy * size, r * size, r * size * 0.8f, kDark);
}

// A mane around the head, drawn before the animal so the face stays in front.
void Mane(Canvas& canvas, float x, float groundY, float size) {
  canvas.Ellipse(x + size * 0.8f, groundY - size * 1.35f, size * 0.48f, size * 0.44f, kMane);
}

void MarkedAnimal(Canvas& canvas, float x, float groundY, float size, Colour body, Marking marking) {
  if (marking == Marking::mane) Mane(canvas, x, groundY, size);
  Animal(canvas, x, groundY, size, body);
  if (marking == Marking::spots) Spots(canvas, x, groundY, size);
}

// Wild Animal Run: animals racing along a track.
Sprite MenuAdvertisement() {
  Canvas canvas(600, 900);
  Landscape(canvas, 520, 640, 760);
  canvas.Ellipse(470, 140, 70, 70, kSun);
  Animal(canvas, 220, 720, 110, kBrown);
  Animal(canvas, 420, 700, 70, kWhite);
  canvas.RoundedRect(150, 790, 450, 870, 35, kRed);
  canvas.PlayMark(300, 830, 50, kWhite);
  return canvas.Picture();
}

// Jungle Jeep Drive: an open jeep jumping a jungle river.
Sprite ExitAdvertisement() {
  Canvas canvas(600, 360);
  canvas.VerticalGradient(kSky, kHaze, 0, 200);
  canvas.VerticalGradient(kDarkGrass, kGrass, 200, 360);
  canvas.Rect(380, 200, 600, 360, kRiver);
  for (float x : {40.0f, 130.0f}) canvas.Ellipse(x, 170, 55, 70, kDarkGrass);
  canvas.Ellipse(90, 70, 40, 40, kSun);
  canvas.RoundedRect(200, 190, 420, 265, 14, kJeep);
  canvas.Rect(300, 150, 310, 190, kDark);
  canvas.Rect(300, 150, 360, 158, kDark);
  for (float x : {245.0f, 380.0f}) canvas.Ellipse(x, 272, 28, 28, kDark);
  return canvas.Picture();
}

Sprite MoreGamesPicture(Colour animal, Marking marking, Colour backdrop, float sunX) {
  Canvas canvas(400, 400);
  canvas.VerticalGradient(backdrop, kHaze, 0, 260);
  canvas.VerticalGradient(kGrass, kDarkGrass, 260, 400);
  canvas.Ellipse(sunX, 80, 40, 40, kSun);
  MarkedAnimal(canvas, 180, 340, 90, animal, marking);
  return canvas.Picture();
}

Sprite Icon(Colour background, Colour mark, Marking marking) {
  Canvas canvas(128, 128);
  canvas.Rect(0, 0, 128, 128, kWhite);
  canvas.RoundedRect(4, 4, 124, 124, 26, background);
  MarkedAnimal(canvas, 56, 100, 34, mark, marking);
  return canvas.Picture();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-remote-pictures FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::pair<const char*, Sprite> pictures[] = {
      {"menuAd.png", MenuAdvertisement()},
      {"exitAd.png", ExitAdvertisement()},
      // Horse Jump, Cow Milk Farm; the icons Goat Frenzy Run and Lion Kingdom Sim.
      {"moreGames1.png", MoreGamesPicture(kBrown, Marking::none, kSky, 320)},
      {"moreGames2.png", MoreGamesPicture(kWhite, Marking::spots, kBlue, 80)},
      {"moreGamesIcon1.png", Icon(kRed, kWhite, Marking::none)},
      {"moreGamesIcon2.png", Icon(kBlue, kYellow, Marking::mane)},
  };
  for (const auto& [name, sprite] : pictures) {
    const std::string png = EncodePng(sprite);
    std::ofstream file(folder / name, std::ios::binary | std::ios::trunc);
    file << png;
    if (png.empty() || !file.flush()) {
      std::cerr << "make-remote-pictures: cannot write " << (folder / name).string() << "\n";
      return 1;
    }
    std::cout << (folder / name).string() << ": " << sprite.width << "x" << sprite.height << ", " << png.size()
              << " bytes\n";
  }
  return 0;
}
