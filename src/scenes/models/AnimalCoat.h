#pragma once
// The coat pattern of an animal, in its accent colour: stripes as thin bands round its torso and
// legs, spots as flat patches lying on the torso's surface, or wool as round tufts standing out of
// it. Patches and tufts spread evenly over both sides and the back, the same for every build of the
// same entry.
#include "scenes/content/AnimalEntry.h"

#include <glm/glm.hpp>

class SceneObject;

class AnimalCoat {
public:
  static void DressTorso(SceneObject& body, const AnimalEntry& animal);
  // `leg` is the leg's pivot at the hip; the leg hangs along its -Y.
  static void DressLeg(SceneObject& leg, const AnimalEntry& animal);

private:
  // A point on the torso's surface in the cross-section at `z`, and the outward direction there.
  struct SurfacePoint {
    glm::vec2 at;
    glm::vec2 outward;
  };

  static void Stripes(SceneObject& body, const AnimalEntry& animal);
  // Spots, or wool tufts when `tufts`, spread over the torso.
  static void Marks(SceneObject& body, const AnimalEntry& animal, bool tufts);
  static SurfacePoint PointAt(const AnimalEntry::Shape& shape, int index, float z);
};
