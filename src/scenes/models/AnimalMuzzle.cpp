#include "scenes/models/AnimalMuzzle.h"

#include "scenes/models/AnimalHead.h"
#include "scenes/models/PrimitivePart.h"

#include <algorithm>
#include <string>

using Muzzle = AnimalEntry::Shape::Muzzle;

// The proportions of one kind of snout, as shares of the head's size: how wide and high the bridge
// is where it leaves the skull, how wide, high and long its soft end is and how far the end drops
// below the bridge, and what the front carries.
struct AnimalMuzzle::Style {
  float bridgeWidth, bridgeHeight;
  float endWidth, endHeight, endLength;
  float droop;
  enum class Front { ball, nostrils, pads } front;
  float noseSize;
};

AnimalMuzzle::Style AnimalMuzzle::StyleOf(Muzzle muzzle) {
  using Front = Style::Front;
  switch (muzzle) {
    case Muzzle::pointed: return {0.42f, 0.36f, 0.26f, 0.24f, 0.3f, 0.02f, Front::ball, 0.17f};
    case Muzzle::elongated: return {0.5f, 0.44f, 0.5f, 0.44f, 0.45f, 0.05f, Front::nostrils, 0.1f};
    case Muzzle::round: return {0.52f, 0.42f, 0.5f, 0.4f, 0.34f, 0.04f, Front::ball, 0.22f};
    case Muzzle::cat: return {0.46f, 0.36f, 0.26f, 0.24f, 0.26f, 0.1f, Front::pads, 0.16f};
    case Muzzle::broad: return {0.62f, 0.46f, 0.72f, 0.44f, 0.4f, 0.06f, Front::nostrils, 0.12f};
    case Muzzle::disc: return {0.5f, 0.44f, 0.5f, 0.42f, 0.16f, 0.0f, Front::nostrils, 0.11f};
    case Muzzle::bulbous: return {0.46f, 0.42f, 0.62f, 0.6f, 0.5f, 0.12f, Front::nostrils, 0.12f};
  }
  return StyleOf(Muzzle::round);
}

float AnimalMuzzle::Height(float headSize) { return -0.12f * headSize; }

float AnimalMuzzle::TipZ(const AnimalEntry::Shape& shape) {
  return AnimalHead::SkullCentre(shape.headSize) + 0.35f * shape.headSize + shape.snoutLength;
}

void AnimalMuzzle::Build(SceneObject& head, const AnimalEntry& animal) {
  const AnimalEntry::Shape& shape = animal.shape;
  const float s = shape.headSize;
  const Style style = StyleOf(shape.muzzle);
  const float tip = TipZ(shape);
  const float y = Height(s);
  // The bridge starts inside the skull and reaches to the soft end's middle.
  const float back = AnimalHead::SkullCentre(s);
  const float endLength = std::min(style.endLength * s, tip - back);
  const float endMiddle = tip - 0.5f * endLength;
  PrimitivePart::Mesh(head, "Snout", PrimitiveMesh::Sphere, {0, y, 0.5f * (back + endMiddle)},
                      {style.bridgeWidth * s, style.bridgeHeight * s, endMiddle - back + 0.5f * endLength},
                      animal.colours.head);
  PrimitivePart::Mesh(head, "Muzzle", PrimitiveMesh::Sphere, {0, y - style.droop * s, endMiddle},
                      {style.endWidth * s, style.endHeight * s, endLength}, animal.colours.muzzle);
  Nose(head, animal, style, tip);
}

void AnimalMuzzle::Nose(SceneObject& head, const AnimalEntry& animal, const Style& style, float tip) {
  const float s = animal.shape.headSize;
  const float y = Height(s) - style.droop * s;
  const float n = style.noseSize * s;
  const glm::vec3 dark = animal.colours.dark;
  switch (style.front) {
    case Style::Front::ball:
      // A button nose on the top of the tip.
      PrimitivePart::Mesh(head, "Nose", PrimitiveMesh::Sphere, {0, y + 0.3f * style.endHeight * s, tip - 0.2f * n},
                          {n, 0.75f * n, 0.7f * n}, dark);
      return;
    case Style::Front::nostrils:
      // Narrow slits low on the front, so they never read as a second pair of eyes.
      for (float side : {-1.0f, 1.0f})
        PrimitivePart::Mesh(head, side < 0.0f ? "NostrilL" : "NostrilR", PrimitiveMesh::Sphere,
                            {side * 0.22f * style.endWidth * s, y - 0.05f * style.endHeight * s, tip - 0.1f * n},
                            {0.8f * n, 0.5f * n, 0.4f * n}, dark);
      return;
    case Style::Front::pads:
      // Two whisker pads side by side, a small nose on top where they meet, a chin below.
      for (float side : {-1.0f, 1.0f})
        PrimitivePart::Mesh(head, side < 0.0f ? "PadL" : "PadR", PrimitiveMesh::Sphere,
                            {side * 0.11f * s, y - 0.02f * s, tip - 0.1f * s}, {0.24f * s, 0.2f * s, 0.2f * s},
                            animal.colours.muzzle);
      PrimitivePart::Mesh(head, "Nose", PrimitiveMesh::Sphere, {0, y + 0.09f * s, tip - 0.03f * s},
                          {n, 0.7f * n, 0.6f * n}, dark);
      return;
  }
}
