#pragma once
// Where the surface of an animal's torso lies, for the parts laid on it (stripes, spots, brake
// lights). The torso is centred on its pivot, `bodyLength` along Z; a capsule's rounded ends take a
// quarter of its length each.
#include "scenes/content/AnimalEntry.h"

#include <glm/glm.hpp>

class TorsoSurface {
public:
  explicit TorsoSurface(const AnimalEntry::Shape& shape);

  // Half width and half height of the cross-section at `z`; zero beyond the ends.
  glm::vec2 HalfSection(float z) const;
  // The rear surface's z at the point (x, y) of the cross-section; where the rounded end begins when
  // (x, y) lies outside the cross-section.
  float RearZ(float x, float y) const;
  // The longest stretch ±z over which the cross-section keeps its full size.
  float FullSectionHalfLength() const;

private:
  // How much of the full cross-section is left at `z`, 0..1.
  float SectionFactor(float z) const;

  AnimalEntry::Shape::Torso torso_;
  float halfLength_;
  glm::vec2 halfSection_;
};
