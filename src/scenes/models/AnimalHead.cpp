/*
 * Assembles an animal's head out of primitive meshes hung on the given head object, with the
 * catalog entry's shape flags choosing the parts. Build places the skull first, then the eyes, one
 * choice of nose, and the ears, horns, bird parts and mane on top. Positions and sizes are shares
 * of the head size, measured from the skull's centre, so a new head size scales the parts
 * together; the snout length is a separate measure. Paired parts loop over a side of -1 and 1,
 * which mirrors their X offsets and their sideways turns. No state is kept between calls.
 */
#include "scenes/models/AnimalHead.h"

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/AnimalMuzzle.h"
#include "scenes/models/PrimitivePart.h"

#include <cmath>
#include <string>

namespace {

using Shape = AnimalEntry::Shape;

// The skull is an egg longer than it is wide: half sizes as shares of the head's size.
constexpr glm::vec3 kSkullHalf{0.425f, 0.425f, 0.5f};

const glm::vec3 kEyeWhite{0.97f, 0.97f, 0.95f};
const glm::vec3 kCatchlight{1.0f, 1.0f, 1.0f};

// Suffix that keeps the names of a mirrored pair apart: -1 gives L, so negative X is the left.
const char* Side(float side) { return side < 0.0f ? "L" : "R"; }

// The point of the skull's surface in `direction` from its centre.
glm::vec3 OnSkull(float s, glm::vec3 direction) {
  // Dividing by the half sizes turns the egg into a unit sphere; the length found there is how far
  // the direction overshoots the surface, so dividing by it lands exactly on the skull. For s = 1
  // and direction (0, 0, 1), scaled is (0, 0, 2), its length 2 and the result (0, 0, 0.5). The
  // direction need not be of unit length, but a zero one divides zero by zero.
  const glm::vec3 half = kSkullHalf * s;
  const glm::vec3 scaled = direction / half;
  return direction / std::sqrt(glm::dot(scaled, scaled));
}

}  // namespace

// The skull sits ahead of the head's origin. At size 1 its centre is at 0.3 and its half length
// 0.5, so it runs from -0.2 to 0.8 in Z and the head turns about a point inside the back of the
// skull.
float AnimalHead::SkullCentre(float size) { return 0.3f * size; }

void AnimalHead::Build(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  const auto& colours = animal.colours;
  // Mesh sizes are full extents, hence the doubled half sizes; the eyes rely on this matching
  // kSkullHalf, which OnSkull uses to find the surface.
  PrimitivePart::Mesh(head, "Skull", PrimitiveMesh::Sphere, {0, 0, cz}, 2.0f * kSkullHalf * s, colours.head);
  Eyes(head, animal);
  // The first match wins: a trunk takes the place of a muzzle even when a snout length is set,
  // because Trunk reads that length as its own. The plain nose is left for heads with neither, and
  // a beak suppresses it.
  if (animal.shape.trunk) {
    Trunk(head, animal);
  } else if (animal.shape.snoutLength > 0.0f) {
    AnimalMuzzle::Build(head, animal);
  } else if (!animal.shape.beak) {
    PrimitivePart::Mesh(head, "Nose", PrimitiveMesh::Sphere, {0, -0.05f * s, cz + 0.48f * s}, glm::vec3(0.12f * s),
                        colours.dark);
  }
  // Tusks do not depend on the choice above, so they go with a trunk, a muzzle or a bare face. The
  // 70 degree turn about X tips the upright cone forward, leaving its point 20 degrees above
  // level.
  if (animal.shape.tusks)
    for (float side : {-1.0f, 1.0f})
      PrimitivePart::Mesh(head, std::string("Tusk") + Side(side), PrimitiveMesh::Cone,
                          {side * 0.2f * s, -0.3f * s, cz + 0.45f * s}, {0.12f * s, 0.55f * s, 0.12f * s}, colours.horn,
                          {70, 0, 0});
  Ears(head, animal);
  Horns(head, animal);
  Bird(head, animal);
  // Other kinds of mane add nothing to the head here.
  if (animal.shape.mane == Shape::Mane::lion) LionMane(head, animal);
}

void AnimalHead::Eyes(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const glm::vec3 centre(0, 0, SkullCentre(s));
  // Big eyes set to the front, as on a toy: a white, a dark pupil looking ahead and a spot of light
  // in it, up and to the same side on both eyes, as from one window.
  const float eye = 0.27f * s;
  for (float side : {-1.0f, 1.0f}) {
    // Out, up and forward from the skull's centre. At head size 1 this meets the surface about
    // (0.28, 0.19, 0.30) from the centre.
    const glm::vec3 out = glm::normalize(glm::vec3(side * 0.62f, 0.42f, 0.66f));
    const glm::vec3 surface = centre + OnSkull(s, out);
    const std::string name = Side(side);
    // The white's centre is sunk a quarter of its width along the outward direction, so only a
    // shallow dome stands out of the skull.
    PrimitivePart::Mesh(head, "EyeWhite" + name, PrimitiveMesh::Sphere, surface - 0.25f * eye * out,
                        {eye, eye, 0.9f * eye}, kEyeWhite);
    // The sideways term is mirrored and pulls against the outward direction, so both eyes look
    // nearly straight ahead instead of apart.
    const glm::vec3 look = glm::normalize(out + glm::vec3(-side * 0.35f, -0.1f, 0.6f));
    // Measured from the centre of the white. The pupil's centre is 0.3 of the eye's width out and
    // its radius 0.31, so it reaches 0.61 against the white's 0.5 at most and stays visible on top
    // of it.
    const glm::vec3 pupil = surface - 0.25f * eye * out + 0.3f * eye * look;
    // Darker than the dark colour, which on some animals (a pig's pink) also colours hooves and nose.
    MeshRenderer& dark = PrimitivePart::Mesh(head, "Eye" + name, PrimitiveMesh::Sphere, pupil, glm::vec3(0.62f * eye),
                                             0.35f * animal.colours.dark);
    dark.material.gloss = 1.0f;
    // The sideways shift is deliberately not multiplied by side: mirroring it would put the two
    // highlights on opposite sides.
    const glm::vec3 towardsWindow = glm::normalize(look + glm::vec3(-0.35f, 0.45f, 0.0f));
    MeshRenderer& spark = PrimitivePart::Mesh(head, "Catchlight" + name, PrimitiveMesh::Sphere,
                                              pupil + 0.28f * eye * towardsWindow, glm::vec3(0.2f * eye), kCatchlight);
    // Emission keeps the highlight bright when the eye is in shade.
    spark.material.emission = kCatchlight;
  }
}

void AnimalHead::Trunk(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  // Without a snout length the trunk is as long as the head. Length only stretches the pieces
  // downwards; their thickness follows the head size, so a longer trunk does not get fatter.
  const float length = animal.shape.snoutLength > 0.0f ? animal.shape.snoutLength : s;
  // One pivot at the front of the skull carries all three pieces, so turning it swings the trunk
  // as a whole from its root.
  SceneObject& trunk =
      PrimitivePart::Pivot(head, "Trunk", {0, -0.1f * s, SkullCentre(s) + 0.38f * s}, {kTrunkRest, 0, 0});
  // Two tapering rounded pieces overlapping at the bend, the tip a little curled forward.
  PrimitivePart::Mesh(trunk, "Upper", PrimitiveMesh::Capsule, {0, -0.28f * length, 0},
                      {0.34f * s, 0.36f * length, 0.34f * s}, animal.colours.head);
  PrimitivePart::Mesh(trunk, "Lower", PrimitiveMesh::Capsule, {0, -0.72f * length, 0.02f * length},
                      {0.24f * s, 0.3f * length, 0.24f * s}, animal.colours.head, {-8, 0, 0});
  PrimitivePart::Mesh(trunk, "Tip", PrimitiveMesh::Sphere, {0, -0.97f * length, 0.06f * length},
                      {0.2f * s, 0.12f * s, 0.2f * s}, animal.colours.muzzle);
}

void AnimalHead::Ears(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  const glm::vec3 colour = animal.colours.body;
  const glm::vec3 inner = animal.colours.muzzle;
  for (float side : {-1.0f, 1.0f}) {
    const std::string name = std::string("Ear") + Side(side);
    // Each break leaves the switch, not the loop, so the other side still gets its ear.
    switch (animal.shape.ears) {
      case Shape::Ears::none: break;
      case Shape::Ears::pointed: {
        // The pivot is at the ear's root. The Z turn is negative times side, which leans the ear's
        // upward axis outwards on both sides; the round and tall ears do the same.
        SceneObject& ear = PrimitivePart::Pivot(head, name, {side * 0.25f * s, 0.36f * s, cz - 0.08f * s},
                                                {-10, side * 20.0f, -side * 22.0f});
        PrimitivePart::Mesh(ear, "Mesh", PrimitiveMesh::Cone, {0, 0.16f * s, 0}, {0.3f * s, 0.42f * s, 0.14f * s},
                            colour);
        // The inner ear must poke through the front of the outer one to be seen: its front is at
        // 0.035 + 0.04 = 0.075 of the head size, the outer's at 0.07. Thickening the outer mesh
        // alone would hide it.
        PrimitivePart::Mesh(ear, "Inner", PrimitiveMesh::Cone, {0, 0.14f * s, 0.035f * s},
                            {0.18f * s, 0.3f * s, 0.08f * s}, inner);
        break;
      }
      case Shape::Ears::round: {
        SceneObject& ear = PrimitivePart::Pivot(head, name, {side * 0.31f * s, 0.34f * s, cz - 0.05f * s},
                                                {0, side * 15.0f, -side * 25.0f});
        PrimitivePart::Mesh(ear, "Mesh", PrimitiveMesh::Sphere, glm::vec3(0), {0.3f * s, 0.3f * s, 0.12f * s}, colour);
        PrimitivePart::Mesh(ear, "Inner", PrimitiveMesh::Sphere, {0, -0.01f * s, 0.03f * s},
                            {0.18f * s, 0.18f * s, 0.08f * s}, inner);
        break;
      }
      case Shape::Ears::tall: {
        SceneObject& ear = PrimitivePart::Pivot(head, name, {side * 0.16f * s, 0.4f * s, cz - 0.12f * s},
                                                {-10, side * 10.0f, -side * 8.0f});
        PrimitivePart::Mesh(ear, "Mesh", PrimitiveMesh::Sphere, {0, 0.5f * s, 0}, {0.24f * s, 1.1f * s, 0.1f * s},
                            colour);
        PrimitivePart::Mesh(ear, "Inner", PrimitiveMesh::Sphere, {0, 0.52f * s, 0.03f * s},
                            {0.14f * s, 0.85f * s, 0.07f * s}, inner);
        break;
      }
      case Shape::Ears::big: {
        // This ear is a plate thin in X, lying along the side of the head; the turn about Y swings
        // its rear edge outwards.
        SceneObject& ear =
            PrimitivePart::Pivot(head, name, {side * 0.42f * s, 0, cz - 0.2f * s}, {0, -side * 20.0f, 0});
        PrimitivePart::Mesh(ear, "Mesh", PrimitiveMesh::Sphere, {side * 0.06f * s, 0, 0},
                            {0.1f * s, 0.95f * s, 0.8f * s}, colour);
        PrimitivePart::Mesh(ear, "Inner", PrimitiveMesh::Sphere, {side * 0.03f * s, -0.02f * s, 0.02f * s},
                            {0.08f * s, 0.72f * s, 0.6f * s}, inner);
        break;
      }
      case Shape::Ears::floppy:
        // No pivot here: the mesh hangs on the head itself and turns about its own middle, which
        // drops its outer end on either side.
        PrimitivePart::Mesh(head, name, PrimitiveMesh::Sphere, {side * 0.48f * s, 0.2f * s, cz - 0.05f * s},
                            {0.36f * s, 0.12f * s, 0.22f * s}, colour, {0, 0, -side * 30.0f});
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
      // Both kinds share this call; Antler reads the horn kind again to choose its form.
      for (float side : {-1.0f, 1.0f}) Antler(head, animal, side);
      return;
    case Shape::Horns::horns:
      for (float side : {-1.0f, 1.0f}) {
        SceneObject& horn = PrimitivePart::Pivot(head, std::string("Horn") + Side(side),
                                                 {side * 0.3f * s, 0.33f * s, cz - 0.05f * s}, {0, 0, -side * 60.0f});
        // Raised by half its height of 0.38, so the cone's base sits on the pivot and the horn
        // grows from there, 60 degrees out from upright.
        PrimitivePart::Mesh(horn, "Mesh", PrimitiveMesh::Cone, {0, 0.19f * s, 0}, {0.14f * s, 0.38f * s, 0.14f * s},
                            colour);
      }
      return;
    case Shape::Horns::noseHorn: {
      // Both horns are placed back from the foremost point of the face, so they move forward with
      // a longer snout. Without one, at head size 1, front is 0.3 + 0.5 = 0.8 and the horns stand
      // at 0.6 and 0.25.
      const float front = animal.shape.snoutLength > 0.0f ? AnimalMuzzle::TipZ(animal.shape) : cz + 0.5f * s;
      const float top = AnimalMuzzle::Height(s) + 0.22f * s;
      PrimitivePart::Mesh(head, "HornFront", PrimitiveMesh::Cone, {0, top + 0.25f * s, front - 0.2f * s},
                          {0.3f * s, 0.6f * s, 0.3f * s}, colour, {15, 0, 0});
      PrimitivePart::Mesh(head, "HornBack", PrimitiveMesh::Cone, {0, top + 0.15f * s, front - 0.55f * s},
                          {0.22f * s, 0.35f * s, 0.22f * s}, colour, {10, 0, 0});
      return;
    }
    case Shape::Horns::ossicones:
      for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.14f * s;
        PrimitivePart::Mesh(head, std::string("Ossicone") + Side(side), PrimitiveMesh::Capsule,
                            {x, 0.5f * s, cz - 0.1f * s}, {0.09f * s, 0.2f * s, 0.09f * s}, colour);
        PrimitivePart::Mesh(head, std::string("Knob") + Side(side), PrimitiveMesh::Sphere,
                            {x, 0.68f * s, cz - 0.1f * s}, glm::vec3(0.14f * s), animal.colours.dark);
      }
      return;
  }
}

void AnimalHead::Antler(SceneObject& head, const AnimalEntry& animal, float side) {
  const float s = animal.shape.headSize;
  const glm::vec3 colour = animal.colours.horn;
  const bool broad = animal.shape.horns == Shape::Horns::broadAntlers;
  // A moose's palms spread sideways; a deer's branches rise.
  SceneObject& antler = PrimitivePart::Pivot(head, std::string("Antler") + Side(side),
                                             {side * 0.2f * s, 0.38f * s, SkullCentre(s) - 0.1f * s},
                                             {broad ? -10.0f : -15.0f, 0, -side * (broad ? 65.0f : 30.0f)});
  if (broad) {
    PrimitivePart::Mesh(antler, "Beam", PrimitiveMesh::Capsule, {0, 0.3f * s, 0}, {0.12f * s, 0.3f * s, 0.12f * s},
                        colour);
    PrimitivePart::Mesh(antler, "Palm", PrimitiveMesh::Sphere, {0, 0.8f * s, 0}, {0.1f * s, 0.8f * s, 0.75f * s},
                        colour);
    // The palm reaches from 0.4 to 1.2 along the antler, so the tines start at its outer end.
    // Counting from -1 centres them on it; the name adds one to run from 0 to 2.
    for (int tine = -1; tine <= 1; ++tine) {
      const float along = static_cast<float>(tine);
      PrimitivePart::Mesh(antler, "Tine" + std::to_string(tine + 1), PrimitiveMesh::Capsule,
                          {0, 1.2f * s, along * 0.24f * s}, {0.09f * s, 0.14f * s, 0.09f * s}, colour,
                          {along * -20.0f, 0, 0});
    }
    return;
  }
  // The narrow form serves any horn kind other than broadAntlers. Both of its tines tip forward
  // off the beam.
  PrimitivePart::Mesh(antler, "Beam", PrimitiveMesh::Capsule, {0, 0.45f * s, 0}, {0.09f * s, 0.5f * s, 0.09f * s},
                      colour);
  PrimitivePart::Mesh(antler, "Tine0", PrimitiveMesh::Capsule, {0, 0.38f * s, 0.12f * s},
                      {0.07f * s, 0.22f * s, 0.07f * s}, colour, {40, 0, 0});
  PrimitivePart::Mesh(antler, "Tine1", PrimitiveMesh::Capsule, {0, 0.72f * s, 0.1f * s},
                      {0.07f * s, 0.2f * s, 0.07f * s}, colour, {45, 0, 0});
}

void AnimalHead::LionMane(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  // Set back so the face stays clear: the ruff's front is at 0.175 of the head size ahead of the
  // skull's centre, the skull's at 0.5.
  PrimitivePart::Mesh(head, "Mane", PrimitiveMesh::Sphere, {0, 0.02f * s, cz - 0.25f * s},
                      {1.5f * s, 1.45f * s, 0.85f * s}, animal.colours.accent);
  // Tufts overlapping round the face's edge scallop the ruff, so it reads soft.
  constexpr int kTufts = 12;
  for (int tuft = 0; tuft < kTufts; ++tuft) {
    // Twelve tufts stand 30 degrees apart. On a radius of 0.6 neighbours are about 0.31 apart and
    // 0.46 wide, so they overlap; fewer or smaller tufts would open gaps in the edge.
    const float angle = 6.2831853f * static_cast<float>(tuft) / kTufts;
    PrimitivePart::Mesh(head, "ManeTuft" + std::to_string(tuft), PrimitiveMesh::Sphere,
                        {0.6f * s * std::cos(angle), 0.02f * s + 0.58f * s * std::sin(angle), cz - 0.2f * s},
                        {0.46f * s, 0.46f * s, 0.4f * s}, animal.colours.accent);
  }
}

// Runs for every animal; beak, comb and wattle each have their own flag and can appear without the
// others.
void AnimalHead::Bird(SceneObject& head, const AnimalEntry& animal) {
  const float s = animal.shape.headSize;
  const float cz = SkullCentre(s);
  if (animal.shape.beak) {
    // Turned 90 degrees about X the cone points straight ahead, so its Y size becomes the beak's
    // length and its Z size the height. The lower half turns 98 degrees, dipping 8 below level,
    // which parts the two at the tip.
    PrimitivePart::Mesh(head, "Beak", PrimitiveMesh::Cone, {0, -0.02f * s, cz + 0.55f * s},
                        {0.26f * s, 0.36f * s, 0.18f * s}, animal.colours.horn, {90, 0, 0});
    PrimitivePart::Mesh(head, "BeakLower", PrimitiveMesh::Cone, {0, -0.11f * s, cz + 0.5f * s},
                        {0.2f * s, 0.26f * s, 0.1f * s}, animal.colours.horn * 0.85f, {98, 0, 0});
  }
  // The remainder lifts the middle lobe: heights of 0.45, 0.5 and 0.45 at 0.15 steps from back to
  // front. Each lobe is 0.2 long, so they merge into one crest.
  if (animal.shape.comb)
    for (int lobe = 0; lobe < 3; ++lobe)
      PrimitivePart::Mesh(
          head, "Comb" + std::to_string(lobe), PrimitiveMesh::Sphere,
          {0, (0.45f + 0.05f * static_cast<float>(lobe % 2)) * s, cz + (static_cast<float>(lobe) - 1.0f) * 0.15f * s},
          {0.14f * s, 0.24f * s, 0.2f * s}, animal.colours.accent);
  if (animal.shape.wattle)
    PrimitivePart::Mesh(head, "Wattle", PrimitiveMesh::Sphere, {0, -0.33f * s, cz + 0.38f * s},
                        {0.14f * s, 0.26f * s, 0.12f * s}, animal.colours.accent);
}
