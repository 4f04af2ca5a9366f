#include "scenes/models/AnimalCoat.h"

#include "platform/object/SceneObject.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/TorsoSurface.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using Pattern = AnimalEntry::Shape::Pattern;

// Bands and patches reach over this share of the torso's half length, leaving its ends plain.
constexpr float kCoatReach = 0.78f;
// A band is a thin lens round the torso, this much wider than the torso's section, so its soft edge
// shows round the whole torso without standing out of it like a ring.
constexpr float kBandProud = 1.1f;
// Degrees a band leans from upright.
constexpr float kStripeLean = 12.0f;
// Marks keep off the belly: their angle round the section runs over this arc, starting low on one side.
constexpr float kMarkArcStart = -50.0f, kMarkArc = 280.0f;
// Successive fractional parts of multiples of the golden ratio spread any count of marks evenly.
constexpr float kGoldenRatio = 0.618034f;
// A wool tuft is sunk this share of its size into the torso, so it shows as a bump, not a ball.
constexpr float kTuftSunk = 0.3f;
// A spot is a disc this share of its size thick, lying on the surface.
constexpr float kSpotThickness = 0.12f;

float Radians(float degrees) { return degrees * 3.14159265f / 180.0f; }
float Degrees(float radians) { return radians * 180.0f / 3.14159265f; }
float Spread(int index) { return std::fmod(kGoldenRatio * static_cast<float>(index), 1.0f); }

}  // namespace

void AnimalCoat::DressTorso(SceneObject& body, const AnimalEntry& animal) {
  switch (animal.shape.pattern) {
    case Pattern::none: return;
    case Pattern::stripes: Stripes(body, animal); return;
    case Pattern::spots: Marks(body, animal, false); return;
    case Pattern::wool: Marks(body, animal, true); return;
  }
}

void AnimalCoat::Stripes(SceneObject& body, const AnimalEntry& animal) {
  const AnimalEntry::Shape& shape = animal.shape;
  const TorsoSurface surface(shape);
  const int count = shape.patternCount;
  const float reach = shape.bodyLength * 0.5f * kCoatReach;
  const float spacing = 2.0f * reach / static_cast<float>(count);
  // Wider than the spacing: neighbouring lenses meet only inside the torso.
  const float thickness = std::min(1.15f * spacing, 0.3f);
  for (int i = 0; i < count; ++i) {
    const float z = -reach + spacing * (static_cast<float>(i) + 0.5f);
    const glm::vec2 section = surface.HalfSection(z) * 2.0f * kBandProud;
    const std::string name = "Stripe" + std::to_string(i);
    if (shape.torso == AnimalEntry::Shape::Torso::box) {
      PrimitivePart::Mesh(body, name, PrimitiveMesh::Box, {0, 0, z}, {section.x, section.y, thickness},
                          animal.colours.accent);
      continue;
    }
    // Leaning forward and back in turn, so the bands read as painted stripes, not a row of hoops.
    const float lean = (i % 2 == 0 ? 1.0f : -1.0f) * kStripeLean;
    PrimitivePart::Mesh(body, name, PrimitiveMesh::Sphere, {0, 0, z}, {section.x, section.y, thickness},
                        animal.colours.accent, {lean, 0, 0});
  }
}

AnimalCoat::SurfacePoint AnimalCoat::PointAt(const AnimalEntry::Shape& shape, int index, float z) {
  if (shape.torso == AnimalEntry::Shape::Torso::box) {
    // On a box the marks lie on the flat sides, taking turns left and right.
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    return {{side * 0.5f * shape.bodyWidth, 0.7f * shape.bodyHeight * (Spread(index) - 0.5f)}, {side, 0.0f}};
  }
  const glm::vec2 section = TorsoSurface(shape).HalfSection(z);
  const float angle = Radians(kMarkArcStart + kMarkArc * Spread(index));
  const glm::vec2 at(section.x * std::cos(angle), section.y * std::sin(angle));
  // The normal of an ellipse at a point of it leans towards its flatter side.
  const glm::vec2 normal(std::cos(angle) / std::max(section.x, 1e-3f), std::sin(angle) / std::max(section.y, 1e-3f));
  return {at, glm::normalize(normal)};
}

void AnimalCoat::Marks(SceneObject& body, const AnimalEntry& animal, bool tufts) {
  const AnimalEntry::Shape& shape = animal.shape;
  const int count = shape.patternCount;
  const float reach = shape.bodyLength * 0.5f * kCoatReach;
  const float size = std::min(shape.bodyWidth, shape.bodyHeight) *
                     std::clamp(1.8f / std::sqrt(static_cast<float>(count)), 0.15f, 0.6f);
  for (int i = 0; i < count; ++i) {
    const float z = -reach + 2.0f * reach * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const SurfacePoint point = PointAt(shape, i, z);
    const std::string name = (tufts ? "Tuft" : "Spot") + std::to_string(i);
    if (tufts) {
      const glm::vec2 at = point.at - point.outward * size * kTuftSunk;
      PrimitivePart::Mesh(body, name, PrimitiveMesh::Sphere, {at.x, at.y, z}, glm::vec3(size), animal.colours.accent);
      continue;
    }
    // A disc flat along the outward direction, turned about Z so its thin axis (X) points out.
    const float thickness = kSpotThickness * size;
    const glm::vec2 at = point.at + point.outward * 0.25f * thickness;
    PrimitivePart::Mesh(body, name, PrimitiveMesh::Sphere, {at.x, at.y, z}, {thickness, size, 1.2f * size},
                        animal.colours.accent, {0, 0, Degrees(std::atan2(point.outward.y, point.outward.x))});
  }
}

void AnimalCoat::DressLeg(SceneObject& leg, const AnimalEntry& animal) {
  if (animal.shape.pattern != Pattern::stripes) return;
  constexpr float kBandsAt[] = {0.3f, 0.55f, 0.8f};
  const float across = animal.shape.legThickness * 1.2f;
  int index = 0;
  for (float share : kBandsAt)
    PrimitivePart::Mesh(leg, "Stripe" + std::to_string(index++), PrimitiveMesh::Sphere,
                        {0, -share * animal.shape.legLength, 0}, {across, 0.1f, across}, animal.colours.accent);
}
