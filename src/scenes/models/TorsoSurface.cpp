/*
 * Treats a torso as a stretch of full cross-section with half an ellipsoid at each end. The kinds
 * differ only in that stretch's length: all of a box, half of a capsule, none of a sphere.
 */
#include "scenes/models/TorsoSurface.h"

#include <algorithm>
#include <cmath>

using Torso = AnimalEntry::Shape::Torso;

TorsoSurface::TorsoSurface(const AnimalEntry::Shape& shape)
    : torso_(shape.torso),
      halfLength_(shape.bodyLength * 0.5f),
      halfSection_(shape.bodyWidth * 0.5f, shape.bodyHeight * 0.5f) {}

float TorsoSurface::FullSectionHalfLength() const {
  switch (torso_) {
    case Torso::box: return halfLength_;
    case Torso::capsule: return halfLength_ * 0.5f;
    case Torso::sphere: return 0.0f;
  }
  return 0.0f;
}

float TorsoSurface::SectionFactor(float z) const {
  const float along = std::abs(z);
  // Must come first: for a box `straight` equals halfLength_, and the division below would be by
  // zero.
  if (along >= halfLength_) return 0.0f;
  const float straight = FullSectionHalfLength();
  if (along <= straight) return 1.0f;
  // The rounded end is an ellipsoid's half reaching from the straight part to the end.
  const float t = (along - straight) / (halfLength_ - straight);
  return std::sqrt(std::max(0.0f, 1.0f - t * t));
}

glm::vec2 TorsoSurface::HalfSection(float z) const { return halfSection_ * SectionFactor(z); }

float TorsoSurface::RearZ(float x, float y) const {
  const float straight = FullSectionHalfLength();
  if (torso_ == Torso::box) return -halfLength_;
  // Needs a width and height above zero. Halfway out to the side `across` is 0.25, so the surface
  // lies at 0.87 of the rounded end's depth.
  const float across = (x / halfSection_.x) * (x / halfSection_.x) + (y / halfSection_.y) * (y / halfSection_.y);
  return -(straight + (halfLength_ - straight) * std::sqrt(std::max(0.0f, 1.0f - across)));
}
