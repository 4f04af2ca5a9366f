/*
 * Turns an animal's head size, style choices and colours into primitive meshes parented to a given
 * head pivot. Build works out the skull first, then hands the same head object to one helper per
 * feature group; the helpers share no state beyond the entry, so each derives its positions again
 * from the head size and the small skull and snout functions. Offsets and sizes are multiples of
 * the head size s, except the snout's and trunk's length, which comes from the entry. Parts that
 * lean or that clips turn get a pivot of their own, with the mesh shifted so its root lies at the
 * pivot.
 */
#include "scenes/AnimalHead.h"

#include "platform/object/SceneObject.h"
#include "scenes/PrimitivePart.h"

#include <string>

namespace {

using Shape = AnimalEntry::Shape;

// The skull sits a little ahead of the pivot, so the neck joins its back.
float SkullCentre(float size) { return 0.3f * size; }
// The snout starts inside the skull and stands out of its front.
float SnoutStart(float size) { return SkullCentre(size) + 0.35f * size; }
// Negative, so the snout sits below the skull's centre; the nose horns start from this height too.
float SnoutHeight(float size) { return -0.12f * size; }

// The side factor doubles as the sign of X: -1 is left, +1 is right. The suffix keeps the names of
// paired parts apart.
const char* Side(float side) { return side < 0.0f ? "L" : "R"; }

}  // namespace

// Feature flags are tested one by one, so an entry may combine them freely, with one exception:
// trunk, beak and snout compete for the same place. The skull is an ellipsoid 0.85 s wide and high
// and s deep, reaching from -0.2 s to 0.8 s along Z, and the offsets of the other parts are tuned
// to that size.
void AnimalHead::Build(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  const auto& colours = animal.colours;
  PrimitivePart::Mesh(head, "Skull", PrimitiveMesh::Sphere, {0, 0, cz}, {0.85f * s, 0.85f * s, s}, colours.head);
  // The eye centres lie almost exactly on the skull's surface, so about half of each ball shows:
  // (0.28/0.425)² + (0.15/0.425)² + (0.33/0.5)² is about 0.99, where 1 is the surface. Changing
  // the skull's proportions means moving these as well.
  for (float side : {-1.0f, 1.0f})
    PrimitivePart::Mesh(head, std::string("Eye") + Side(side), PrimitiveMesh::Sphere,
                        {side * 0.28f * s, 0.15f * s, cz + 0.33f * s}, glm::vec3(0.15f * s), colours.dark);
  // A trunk wins over a beak, and either one replaces both snout and nose. The beak itself is
  // added later by Bird, which does not look at the trunk flag.
  if (animal.shape.trunk)
    Trunk(head, animal);
  else if (!animal.shape.beak)
    Snout(head, animal);
  // The 70 degree turn about X tips the cones from upright to nearly level, pointing ahead and 20
  // degrees upwards.
  if (animal.shape.tusks)
    for (float side : {-1.0f, 1.0f})
      PrimitivePart::Mesh(head, std::string("Tusk") + Side(side), PrimitiveMesh::Cone,
                          {side * 0.2f * s, -0.3f * s, cz + 0.45f * s}, {0.12f * s, 0.55f * s, 0.12f * s}, colours.horn,
                          {70, 0, 0});
  Ears(head, animal);
  Horns(head, animal);
  Bird(head, animal);
  // The ball is wider than the skull but set back: with s = 1 its front ends at 0.05 + 0.425 =
  // 0.475, while the eyes sit at 0.63 and the skull ends at 0.8, so the face stays clear. A ridge
  // mane belongs to the neck and is built by AnimalModel::BuildNeck.
  if (animal.shape.mane == Shape::Mane::lion)
    PrimitivePart::Mesh(head, "Mane", PrimitiveMesh::Sphere, {0, 0.02f * s, cz - 0.25f * s},
                        {1.55f * s, 1.5f * s, 0.85f * s}, colours.accent);
}

void AnimalHead::Snout(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float length = animal.shape.snoutLength;
  // Without a snout there is still a nose, a small ball set at the front of the skull.
  if (length <= 0.0f) {
    PrimitivePart::Mesh(head, "Nose", PrimitiveMesh::Sphere, {0, -0.05f * s, SkullCentre(s) + 0.48f * s},
                        glm::vec3(0.12f * s), animal.colours.dark);
    return;
  }
  const float start = SnoutStart(s);
  // Cylinders stand on Y, so the 90 degree turn about X lays this one along Z; its Y scale is then
  // the snout's length and its Z scale the height. With s = 0.5 and length 0.3 it starts at 0.325,
  // is centred at 0.475 and ends at 0.625.
  PrimitivePart::Mesh(head, "Snout", PrimitiveMesh::Cylinder, {0, SnoutHeight(s), start + length * 0.5f},
                      {0.5f * s, length, 0.45f * s}, animal.colours.head, {90, 0, 0});
  // Centred on the snout's tip, so half of its thickness stands out in front.
  PrimitivePart::Mesh(head, "Nose", PrimitiveMesh::Sphere, {0, SnoutHeight(s) + 0.05f * s, start + length},
                      {0.36f * s, 0.26f * s, 0.1f * s}, animal.colours.dark);
}

// The pivot must keep the name "Trunk" directly below the head, since AnimalRig::kTrunk finds it
// by that path. An entry with a trunk but no snout length gets a trunk as long as the head size.
void AnimalHead::Trunk(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float length = animal.shape.snoutLength > 0.0f ? animal.shape.snoutLength : s;
  SceneObject& trunk =
      PrimitivePart::Pivot(head, "Trunk", {0, -0.1f * s, SkullCentre(s) + 0.38f * s}, {kTrunkRest, 0, 0});
  // The two pieces overlap to hide the joint: the upper one covers 0 to 0.6 of the length, the
  // thinner lower one 0.56 to 1.0.
  PrimitivePart::Mesh(trunk, "Upper", PrimitiveMesh::Cylinder, {0, -0.3f * length, 0},
                      {0.32f * s, 0.6f * length, 0.32f * s}, animal.colours.head);
  PrimitivePart::Mesh(trunk, "Lower", PrimitiveMesh::Cylinder, {0, -0.78f * length, 0},
                      {0.22f * s, 0.44f * length, 0.22f * s}, animal.colours.head);
}

// Ears take the body colour rather than the head's. Offsets and tilts are multiplied by the side,
// with the sign chosen so that the right ear mirrors the left; a new style needs the same
// treatment for each sideways offset and each Y or Z angle.
void AnimalHead::Ears(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  const glm::vec3 colour = animal.colours.body;
  for (float side : {-1.0f, 1.0f}) {
    const std::string name = std::string("Ear") + Side(side);
    switch (animal.shape.ears) {
      case Shape::Ears::none: break;
      case Shape::Ears::pointed:
        PrimitivePart::Mesh(head, name, PrimitiveMesh::Cone, {side * 0.25f * s, 0.42f * s, cz - 0.08f * s},
                            {0.28f * s, 0.42f * s, 0.14f * s}, colour, {0, 0, -side * 18.0f});
        break;
      case Shape::Ears::round:
        PrimitivePart::Mesh(head, name, PrimitiveMesh::Sphere, {side * 0.33f * s, 0.36f * s, cz - 0.05f * s},
                            {0.3f * s, 0.3f * s, 0.1f * s}, colour, {0, 0, -side * 25.0f});
        break;
      // A capsule is 2 long at scale 1, so 0.55 s gives an ear 1.1 s tall, from 0.37 s to 1.47 s
      // before tilting. Its lower end is thus sunk into the skull, whose top is at 0.425 s.
      case Shape::Ears::tall:
        PrimitivePart::Mesh(head, name, PrimitiveMesh::Capsule, {side * 0.16f * s, 0.92f * s, cz - 0.12f * s},
                            {0.2f * s, 0.55f * s, 0.08f * s}, colour, {-10, 0, -side * 8.0f});
        break;
      // Thin across X, tall and deep; the turn about Y swings the rear edge away from the skull.
      case Shape::Ears::big:
        PrimitivePart::Mesh(head, name, PrimitiveMesh::Sphere, {side * 0.48f * s, 0, cz - 0.2f * s},
                            {0.08f * s, 0.95f * s, 0.8f * s}, colour, {0, -side * 20.0f, 0});
        break;
      case Shape::Ears::floppy:
        PrimitivePart::Mesh(head, name, PrimitiveMesh::Sphere, {side * 0.5f * s, 0.22f * s, cz - 0.05f * s},
                            {0.32f * s, 0.1f * s, 0.2f * s}, colour, {0, 0, -side * 30.0f});
        break;
    }
  }
}

void AnimalHead::Horns(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  const glm::vec3 colour = animal.colours.horn;
  switch (animal.shape.horns) {
    case Shape::Horns::none: return;
    case Shape::Horns::antlers:
    case Shape::Horns::broadAntlers:
      for (float side : {-1.0f, 1.0f}) Antler(head, animal, side);
      return;
    case Shape::Horns::horns:
      for (float side : {-1.0f, 1.0f}) {
        // The pivot sits at the horn's root, and the cone is raised by half its 0.38 s height, so
        // the 60 degree outward lean turns it about its base instead of its middle.
        SceneObject& horn = PrimitivePart::Pivot(head, std::string("Horn") + Side(side),
                                                 {side * 0.3f * s, 0.33f * s, cz - 0.05f * s}, {0, 0, -side * 60.0f});
        PrimitivePart::Mesh(horn, "Mesh", PrimitiveMesh::Cone, {0, 0.19f * s, 0}, {0.14f * s, 0.38f * s, 0.14f * s},
                            colour);
      }
      return;
    case Shape::Horns::noseHorn: {
      // The horns are placed back from the snout's tip, or from the front of the skull if there is
      // no snout. With s = 1 and a snout of 0.4, front is 1.05 and top is 0.1, level with the
      // snout's upper side; the front horn's centre goes to Z 0.9 and the back horn's to 0.55,
      // both with their bases slightly sunk in.
      const float front = animal.shape.snoutLength > 0.0f ? SnoutStart(s) + animal.shape.snoutLength : cz + 0.5f * s;
      const float top = SnoutHeight(s) + 0.22f * s;
      PrimitivePart::Mesh(head, "HornFront", PrimitiveMesh::Cone, {0, top + 0.25f * s, front - 0.15f * s},
                          {0.3f * s, 0.6f * s, 0.3f * s}, colour, {15, 0, 0});
      PrimitivePart::Mesh(head, "HornBack", PrimitiveMesh::Cone, {0, top + 0.15f * s, front - 0.5f * s},
                          {0.22f * s, 0.35f * s, 0.22f * s}, colour, {10, 0, 0});
      return;
    }
    case Shape::Horns::ossicones:
      // The stalk ends at 0.675 s, and the knob is centred at 0.68 s to cap it.
      for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.14f * s;
        PrimitivePart::Mesh(head, std::string("Ossicone") + Side(side), PrimitiveMesh::Cylinder,
                            {x, 0.5f * s, cz - 0.1f * s}, {0.08f * s, 0.35f * s, 0.08f * s}, colour);
        PrimitivePart::Mesh(head, std::string("Knob") + Side(side), PrimitiveMesh::Sphere,
                            {x, 0.68f * s, cz - 0.1f * s}, glm::vec3(0.13f * s), animal.colours.dark);
      }
      return;
  }
}

// Builds one antler standing on Y in its pivot's axes; the pivot's turn gives it its lean, so the
// pieces need no mirroring of their own.
void AnimalHead::Antler(SceneObject& head, const AnimalEntry& animal, float side) {
  const float s = animal.shape.headSize;
  const glm::vec3 colour = animal.colours.horn;
  const bool broad = animal.shape.horns == Shape::Horns::broadAntlers;
  // A moose's palms spread sideways; a deer's branches rise.
  SceneObject& antler = PrimitivePart::Pivot(head, std::string("Antler") + Side(side),
                                             {side * 0.2f * s, 0.38f * s, SkullCentre(s) - 0.1f * s},
                                             {broad ? -10.0f : -15.0f, 0, -side * (broad ? 65.0f : 30.0f)});
  // Stacked along Y with overlaps so no gaps show: beam 0 to 0.5 s, palm 0.45 s to 1.15 s, tines
  // from 1.125 s. The three tines stand at -0.22 s, 0 and 0.22 s across the palm's depth.
  if (broad) {
    PrimitivePart::Mesh(antler, "Beam", PrimitiveMesh::Cylinder, {0, 0.25f * s, 0}, {0.1f * s, 0.5f * s, 0.1f * s},
                        colour);
    PrimitivePart::Mesh(antler, "Palm", PrimitiveMesh::Box, {0, 0.8f * s, 0}, {0.06f * s, 0.7f * s, 0.6f * s}, colour);
    for (int tine = 0; tine < 3; ++tine)
      PrimitivePart::Mesh(antler, "Tine" + std::to_string(tine), PrimitiveMesh::Cone,
                          {0, 1.25f * s, (static_cast<float>(tine) - 1.0f) * 0.22f * s},
                          {0.08f * s, 0.25f * s, 0.08f * s}, colour);
    return;
  }
  PrimitivePart::Mesh(antler, "Beam", PrimitiveMesh::Cylinder, {0, 0.45f * s, 0}, {0.08f * s, 0.9f * s, 0.08f * s},
                      colour);
  // Centre, length and angle belong together: at 40 degrees and half length 0.2 s the lower end
  // falls at Z 0.12 s - 0.129 s, practically on the beam's axis. The second tine is matched the
  // same way, so altering one value alone detaches it.
  PrimitivePart::Mesh(antler, "Tine0", PrimitiveMesh::Cylinder, {0, 0.38f * s, 0.12f * s},
                      {0.06f * s, 0.4f * s, 0.06f * s}, colour, {40, 0, 0});
  PrimitivePart::Mesh(antler, "Tine1", PrimitiveMesh::Cylinder, {0, 0.72f * s, 0.1f * s},
                      {0.06f * s, 0.35f * s, 0.06f * s}, colour, {45, 0, 0});
}

// Runs for any animal; the three flags are independent, and with none set it adds nothing.
void AnimalHead::Bird(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  if (animal.shape.beak)
    PrimitivePart::Mesh(head, "Beak", PrimitiveMesh::Cone, {0, -0.05f * s, cz + 0.55f * s},
                        {0.26f * s, 0.42f * s, 0.2f * s}, animal.colours.horn, {90, 0, 0});
  // The balls are 0.22 s across but only 0.15 s apart, so they merge into one crest, with the
  // middle lobe 0.03 s higher.
  if (animal.shape.comb)
    for (int lobe = 0; lobe < 3; ++lobe)
      PrimitivePart::Mesh(
          head, "Comb" + std::to_string(lobe), PrimitiveMesh::Sphere,
          {0, (0.45f + 0.03f * static_cast<float>(lobe % 2)) * s, cz + (static_cast<float>(lobe) - 1.0f) * 0.15f * s},
          glm::vec3(0.22f * s), animal.colours.accent);
  if (animal.shape.wattle)
    PrimitivePart::Mesh(head, "Wattle", PrimitiveMesh::Sphere, {0, -0.35f * s, cz + 0.38f * s},
                        {0.14f * s, 0.28f * s, 0.12f * s}, animal.colours.accent);
}
