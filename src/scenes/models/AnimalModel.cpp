/*
 * Turns one animal's shape and colours into a tree of pivots and primitive meshes, and records the
 * rest pose of the moving ones in an AnimalRig. Build places the body pivot first, then the part
 * builders hang their pieces below it, measuring from the torso's centre. A missing tail, wing
 * pair or trunk leaves its rig flag false. The finish passes over the renderers at the end, so a
 * part has to exist by then to receive it. Pivot names and rig paths describe the same tree and
 * have to change together.
 */
#include "scenes/models/AnimalModel.h"

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/models/AnimalCoat.h"
#include "scenes/models/AnimalHead.h"
#include "scenes/models/PrimitivePart.h"
#include "scenes/models/TorsoSurface.h"

#include <algorithm>
#include <string>

namespace {

using Shape = AnimalEntry::Shape;

// The legs reach a little into the torso, so the hips sit this share of its height below its centre.
constexpr float kHipDepth = 0.4f;

// The finish of a painted toy: a soft rim of light round the outline and a little shine.
constexpr float kToyRim = 0.55f;
constexpr float kToyGloss = 0.35f;

const glm::vec3 kBrakeRed{0.9f, 0.05f, 0.05f};
const glm::vec3 kBrakeGlow{1.0f, 0.12f, 0.1f};

// How the tail stands at rest (euler X): below 0 it droops, above 0 it stands up.
float TailRest(Shape::Tail tail) {
  // The angles suit tails that extend along -Z from their pivot, so a negative turn about X lowers
  // the far end. A puff is a plain ball and needs no lean.
  switch (tail) {
    case Shape::Tail::thin:
    case Shape::Tail::tuft: return -50.0f;
    case Shape::Tail::bushy: return -25.0f;
    case Shape::Tail::puff: return 0.0f;
    case Shape::Tail::curly: return 20.0f;
    case Shape::Tail::fan: return 40.0f;
  }
  return 0.0f;
}

}  // namespace

// The hip lies kHipDepth of the body's height below the centre, and adding that drop to the leg
// length puts the feet at height 0. With legs of 0.5 and a body 0.5 high the centre is at 0.5 +
// 0.4 * 0.5 = 0.7. BuildLegs uses the same constant for the hip, so the two must stay in step.
float AnimalModel::BodyCentreHeight(const Shape& shape) { return shape.legLength + kHipDepth * shape.bodyHeight; }

// Half the torso lies above its centre: a centre at 0.7 and a body 0.5 high give a back at 0.95.
float AnimalModel::BackHeight(const Shape& shape) { return BodyCentreHeight(shape) + 0.5f * shape.bodyHeight; }

AnimalModel::Built AnimalModel::Build(SceneObject& model, const AnimalEntry& animal) {
  Built built;
  AnimalRig& rig = built.rig;
  rig.bodyRest = glm::vec3(0.0f, BodyCentreHeight(animal.shape), 0.0f);
  rig.backHeight = BackHeight(animal.shape);
  // Turned onto its side, the torso rests on the ground with half its width below its centre.
  rig.lyingHeight = 0.5f * animal.shape.bodyWidth;
  SceneObject& body = PrimitivePart::Pivot(model, AnimalRig::kBody, rig.bodyRest);
  BuildTorso(body, animal);
  BuildLegs(body, animal, rig);
  BuildNeck(body, animal, rig);
  BuildTail(body, animal, rig);
  BuildWings(body, animal, rig);
  // The lamps are built before the finish below, which reaches only renderers that are already
  // under the model.
  built.brakeLights = BuildBrakeLights(body, animal.shape);
  ApplyToyFinish(model);
  return built;
}

void AnimalModel::ApplyToyFinish(SceneObject& model) {
  for (MeshRenderer* part : model.GetComponentsInChildren<MeshRenderer>(true)) {
    part->material.rim = kToyRim;
    // The larger value wins, so a part its builder made shinier keeps its own gloss: 0.5 stays
    // 0.5, while 0.1 rises to 0.35. The rim is overwritten whatever it was.
    part->material.gloss = std::max(part->material.gloss, kToyGloss);
  }
}

void AnimalModel::BuildTorso(SceneObject& body, const AnimalEntry& animal) {
  const Shape& shape = animal.shape;
  const glm::vec3 colour = animal.colours.body;
  switch (shape.torso) {
    // The quarter turn about X also brings the capsule's own Z upright, so the body height goes
    // into the third scale slot here and into the second one for the box and the sphere. A body
    // 1.2 long gets a Y scale of 0.6.
    case Shape::Torso::capsule:
      // A capsule stands on Y and is 2 long: turned to lie along Z, its Y scale is half the length.
      PrimitivePart::Mesh(body, "Torso", PrimitiveMesh::Capsule, glm::vec3(0.0f),
                          {shape.bodyWidth, 0.5f * shape.bodyLength, shape.bodyHeight}, colour, {90, 0, 0});
      break;
    case Shape::Torso::box:
      PrimitivePart::Mesh(body, "Torso", PrimitiveMesh::Box, glm::vec3(0.0f),
                          {shape.bodyWidth, shape.bodyHeight, shape.bodyLength}, colour);
      break;
    case Shape::Torso::sphere:
      PrimitivePart::Mesh(body, "Torso", PrimitiveMesh::Sphere, glm::vec3(0.0f),
                          {shape.bodyWidth, shape.bodyHeight, shape.bodyLength}, colour);
      break;
  }
  AnimalCoat::DressTorso(body, animal);
}

void AnimalModel::BuildLegs(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig) {
  const Shape& shape = animal.shape;
  // Measured from the body pivot, which is the torso's centre, so this cancels the drop that
  // BodyCentreHeight added and leaves the hip exactly one leg length above the ground.
  const float hipY = -kHipDepth * shape.bodyHeight;
  const bool bird = shape.legs == 2;
  struct Placement {
    const char* name;
    bool front;
    bool left;
  };
  const std::vector<Placement> placements =
      bird ? std::vector<Placement>{{"LegL", true, true}, {"LegR", true, false}}
           : std::vector<Placement>{
                 {"LegFL", true, true}, {"LegFR", true, false}, {"LegBL", false, true}, {"LegBR", false, false}};
  // Taking off the leg's thickness first keeps the outer side of a four-legged animal's leg within
  // the torso's width, as long as the leg is no thicker than the body. Width 0.6 and thickness 0.2
  // give x = 0.17, so the leg ends at 0.27, inside the flank at 0.3.
  const float x = bird ? 0.2f * shape.bodyWidth : 0.85f * 0.5f * (shape.bodyWidth - shape.legThickness);
  // A bird's legs stand side by side under the centre, so their front flag does not move them.
  const float z = bird ? 0.0f : 0.3f * shape.bodyLength;
  for (const Placement& placement : placements) {
    SceneObject& leg =
        PrimitivePart::Pivot(body, placement.name, {placement.left ? -x : x, hipY, placement.front ? z : -z});
    BuildLeg(leg, animal);
    // The path starts at the model object, not at the body, and must repeat the pivot's name for
    // clips to find the leg.
    rig.legs.push_back({std::string(AnimalRig::kBody) + "/" + placement.name, placement.front, placement.left});
  }
}

void AnimalModel::BuildLeg(SceneObject& leg, const AnimalEntry& animal) {
  const Shape& shape = animal.shape;
  const float t = shape.legThickness;
  const float length = shape.legLength;
  const auto& colours = animal.colours;
  // The foot is a rounded shoe the leg ends inside, standing on the ground; a four-legged animal's
  // leg grows out of a round haunch, so it meets the torso without an edge.
  struct Foot {
    glm::vec3 size;
    float forward;
    glm::vec3 colour;
  };
  const Foot foot = shape.legs == 2                   ? Foot{{3.2f * t, 0.06f, 3.6f * t}, 0.08f, colours.legs}
                    : shape.feet == Shape::Feet::paws ? Foot{{1.35f * t, 1.0f * t, 1.6f * t}, 0.2f * t, colours.legs}
                                                      : Foot{{1.25f * t, 1.1f * t, 1.3f * t}, 0.0f, colours.dark};
  // The foot's centre sits half its height above the ground. A leg of 0.5 with a foot 0.2 high has
  // its ankle at -0.4, and the sole comes out at -0.5, one full leg length below the hip.
  const float ankle = -length + 0.5f * foot.size.y;
  // The haunch's height is capped by both leg length and thickness, so a long thin leg does not
  // get a stretched one: length 0.5 and thickness 0.2 give min(0.225, 0.48) = 0.225.
  if (shape.legs != 2)
    PrimitivePart::Mesh(leg, "Haunch", PrimitiveMesh::Sphere, {0, -0.04f * length, 0},
                        {1.3f * t, std::min(0.45f * length, 2.4f * t), 1.45f * t}, colours.body);
  // Runs from the hip down to the foot's centre. The height is -ankle, so the leg length must
  // exceed half the foot's height for it to be positive.
  PrimitivePart::Mesh(leg, "Mesh", PrimitiveMesh::Cylinder, {0, 0.5f * ankle, 0}, {t, -ankle, t}, colours.legs);
  PrimitivePart::Mesh(leg, "Foot", PrimitiveMesh::Sphere, {0, ankle, foot.forward}, foot.size, foot.colour);
  AnimalCoat::DressLeg(leg, animal);
}

void AnimalModel::BuildNeck(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig) {
  const Shape& shape = animal.shape;
  const float length = shape.neckLength;
  // The neck takes its width from the torso's smaller side but stays narrower than the head. A
  // body 0.6 by 0.5 gives 0.225, below the limit of 0.32 for a head of 0.4. std::clamp needs its
  // lower bound not to exceed the upper one, so the head size must be at least 0.15.
  const float across = std::clamp(0.45f * std::min(shape.bodyWidth, shape.bodyHeight), 0.12f, 0.8f * shape.headSize);
  rig.neckRest = shape.neckAngle;
  rig.headRest = -shape.neckAngle;
  SceneObject& neck =
      PrimitivePart::Pivot(body, "Neck", {0, 0.2f * shape.bodyHeight, 0.375f * shape.bodyLength}, {rig.neckRest, 0, 0});
  // A neck of length 0 gets no mesh, but its pivot is still there and carries the head, so the
  // rig's neck and head paths hold for such an animal too.
  if (length > 0.0f) {
    // The lower end lies in the torso; a ball of the neck's width rounds off the upper end.
    PrimitivePart::Mesh(neck, "Mesh", PrimitiveMesh::Cylinder, {0, 0.5f * length, 0}, {across, length, across},
                        animal.colours.body);
    PrimitivePart::Mesh(neck, "Nape", PrimitiveMesh::Sphere, {0, length, 0}, glm::vec3(across), animal.colours.body);
  }
  // The ridge runs along the back of the neck and on past the head pivot. With a neck of 0.6 and a
  // head of 0.4 it is 0.78 high around 0.34, so it spans about -0.05 to 0.73.
  if (shape.mane == Shape::Mane::ridge && length > 0.0f)
    PrimitivePart::Mesh(neck, "Mane", PrimitiveMesh::Sphere,
                        {0, 0.5f * length + 0.1f * shape.headSize, -0.42f * across},
                        {0.1f, 1.1f * length + 0.3f * shape.headSize, 0.55f * across}, animal.colours.accent);
  // The head turns back by the neck's lean, so it looks ahead whatever the neck does.
  SceneObject& head = PrimitivePart::Pivot(neck, "Head", {0, length, 0}, {rig.headRest, 0, 0});
  AnimalHead::Build(head, animal);
  rig.hasTrunk = shape.trunk;
  rig.trunkRest = AnimalHead::kTrunkRest;
}

void AnimalModel::BuildTail(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig) {
  const Shape& shape = animal.shape;
  const float length = shape.tailLength;
  // Without a tail no pivot is made either, so hasTail must be checked before the tail's path is
  // used.
  if (length <= 0.0f) return;
  rig.hasTail = true;
  rig.tailRest = TailRest(shape.tail);
  const float y = 0.2f * shape.bodyHeight;
  // The tail starts where the torso ends at this height. The rear faces -Z, so the 0.05 added
  // below sinks the root into the body and hides the joint.
  const float rear = TorsoSurface(shape).RearZ(0.0f, y);
  // The tail reaches back along the pivot's -Z; a turned cylinder or capsule lies along Z.
  SceneObject& tail = PrimitivePart::Pivot(body, "Tail", {0, y, rear + 0.05f}, {rig.tailRest, 0, 0});
  const glm::vec3 along{90, 0, 0};
  const auto& colours = animal.colours;
  switch (shape.tail) {
    case Shape::Tail::thin:
    case Shape::Tail::tuft:
      // The capsule is 2 long before scaling, so half the length as scale spans the pivot to
      // -length, where the tuft sits.
      PrimitivePart::Mesh(tail, "Mesh", PrimitiveMesh::Capsule, {0, 0, -0.5f * length}, {0.07f, 0.5f * length, 0.07f},
                          colours.body, along);
      if (shape.tail == Shape::Tail::tuft)
        PrimitivePart::Mesh(tail, "Tuft", PrimitiveMesh::Sphere, {0, 0, -length}, glm::vec3(0.16f), colours.accent);
      break;
    case Shape::Tail::bushy:
      PrimitivePart::Mesh(tail, "Mesh", PrimitiveMesh::Capsule, {0, 0, -0.5f * length}, {0.22f, 0.5f * length, 0.22f},
                          colours.body, along);
      PrimitivePart::Mesh(tail, "Tip", PrimitiveMesh::Sphere, {0, 0, -0.92f * length}, glm::vec3(0.2f), colours.accent);
      break;
    case Shape::Tail::puff: {
      // A very short tail still shows as a ball: length 0.05 is raised to 0.15.
      const float size = std::max(length, 0.15f);
      PrimitivePart::Mesh(tail, "Mesh", PrimitiveMesh::Sphere, {0, 0, -0.3f * size}, glm::vec3(size), colours.accent);
      break;
    }
    case Shape::Tail::curly:
      // Two capsules overlap to form the bend. The first lies back to -0.55 of the length; the
      // second, left unturned, stands at -0.5 and rises from -0.08 to 0.48 of it.
      PrimitivePart::Mesh(tail, "Mesh", PrimitiveMesh::Capsule, {0, 0, -0.25f * length}, {0.06f, 0.3f * length, 0.06f},
                          colours.body, along);
      PrimitivePart::Mesh(tail, "Curl", PrimitiveMesh::Capsule, {0, 0.2f * length, -0.5f * length},
                          {0.06f, 0.28f * length, 0.06f}, colours.body);
      break;
    case Shape::Tail::fan:
      for (int feather = 0; feather < 3; ++feather) {
        // The three feathers turn by -25, 0 and 25 degrees about their long axis, with matching
        // side offsets of -0.08, 0 and 0.08.
        const float spread = (static_cast<float>(feather) - 1.0f) * 25.0f;
        PrimitivePart::Mesh(tail, "Feather" + std::to_string(feather), PrimitiveMesh::Sphere,
                            {(static_cast<float>(feather) - 1.0f) * 0.08f, 0, -0.5f * length},
                            {0.08f, 0.45f * length, length}, colours.dark, {0, 0, spread});
      }
      break;
  }
}

void AnimalModel::BuildWings(SceneObject& body, const AnimalEntry& animal, AnimalRig& rig) {
  const Shape& shape = animal.shape;
  if (!shape.wings) return;
  rig.hasWings = true;
  // A shade darker than the body, so the folded wing shows against it.
  const glm::vec3 colour = animal.colours.body * 0.85f;
  // The pivot sits high on the flank and the mesh hangs below it, so turning the pivot swings the
  // wing from its shoulder. For a body 0.4 high the pivot is 0.1 above the centre and the wing's
  // middle 0.112 below the pivot.
  for (float side : {-1.0f, 1.0f}) {
    SceneObject& wing = PrimitivePart::Pivot(body, side < 0.0f ? "WingL" : "WingR",
                                             {side * 0.45f * shape.bodyWidth, 0.25f * shape.bodyHeight, 0});
    PrimitivePart::Mesh(wing, "Mesh", PrimitiveMesh::Sphere,
                        {side * 0.03f, -0.28f * shape.bodyHeight, -0.05f * shape.bodyLength},
                        {0.18f * shape.bodyWidth, 0.75f * shape.bodyHeight, 0.65f * shape.bodyLength}, colour);
  }
}

std::vector<MeshRenderer*> AnimalModel::BuildBrakeLights(SceneObject& body, const Shape& shape) {
  const TorsoSurface surface(shape);
  // Lamps grow with the body within limits: width 0.6 gives 0.108, while width 0.3 would give
  // 0.054 and is raised to 0.08.
  const float size = std::clamp(0.18f * shape.bodyWidth, 0.08f, 0.2f);
  const float y = 0.1f * shape.bodyHeight;
  std::vector<MeshRenderer*> lights;
  for (float side : {-1.0f, 1.0f}) {
    // The rear is looked up at each lamp's own x, because a rounded torso falls away towards the
    // sides. Moving the centre a quarter of the size further back leaves three quarters of the
    // ball outside.
    const float x = side * 0.28f * shape.bodyWidth;
    MeshRenderer& light = PrimitivePart::Mesh(body, side < 0.0f ? "BrakeLightL" : "BrakeLightR", PrimitiveMesh::Sphere,
                                              {x, y, surface.RearZ(x, y) - 0.25f * size}, glm::vec3(size), kBrakeRed);
    // The glow is set once here, so switching a lamp on takes no more than activating its object.
    light.material.emission = kBrakeGlow;
    light.Object().SetActive(false);
    lights.push_back(&light);
  }
  return lights;
}
