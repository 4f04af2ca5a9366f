/*
 * Builds the menu's 3D world from primitive shapes: camera, sun, the meadow set and the showroom
 * set. Build returns the two sets and the animal spot, so that the caller can switch the sets and
 * stand animals on the platform. Both sets lie in front of the same camera and overlap in space,
 * so only one should be active at a time. The showroom's positions derive from kStageCentre, while
 * the meadow's are written out as scene coordinates. Moving the stage therefore leaves the meadow
 * where it is.
 */
#include "scenes/builders/MenuSceneStage.h"

#include "menu/StageCamera.h"
#include "platform/object/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpotLight.h"
#include "scenes/models/PrimitivePart.h"

#include <glm/glm.hpp>

#include <cmath>
#include <string>

namespace {
// Shares its x of 2.5 with kCameraHome, which keeps the platform in the middle of the picture; the
// camera's home is 6.5 units in front of it.
constexpr glm::vec3 kStageCentre{2.5f, 0.0f, -45.0f};
constexpr float kPlatformHeight = 0.4f;
constexpr float kPlatformDiameter = 6.0f;
// A three-quarter view: the animal's side and face both show.
constexpr float kAnimalTurn = 125.0f;
// The stage is a closed room, large enough that no edge of it shows from the farthest close-up.
constexpr float kBackWallZ = 10.0f;  // behind the stage centre
constexpr glm::vec2 kBackWall{60.0f, 24.0f};
constexpr glm::vec2 kFloor{60.0f, 40.0f};
// The spotlight hangs high above and a little in front of the animal, out of view, so the face is lit.
constexpr glm::vec3 kSpotFromCentre{0.0f, 7.0f, -2.6f};

constexpr glm::vec3 kGrass{0.35f, 0.62f, 0.3f};
constexpr glm::vec3 kHill{0.28f, 0.5f, 0.26f};
constexpr glm::vec3 kBark{0.42f, 0.28f, 0.16f};
constexpr glm::vec3 kLeaves{0.18f, 0.45f, 0.2f};
constexpr glm::vec3 kSand{0.85f, 0.74f, 0.52f};
constexpr glm::vec3 kArchRed{0.8f, 0.2f, 0.2f};
constexpr glm::vec3 kArchWhite{0.95f, 0.95f, 0.95f};

constexpr glm::vec3 kStageFloor{0.2f, 0.16f, 0.32f};
constexpr glm::vec3 kStageWall{0.2f, 0.24f, 0.5f};
constexpr glm::vec3 kPlatformTop{0.72f, 0.62f, 0.5f};
constexpr glm::vec3 kPlatformRim{0.75f, 0.3f, 0.35f};
constexpr glm::vec3 kBulbColours[] = {
    {1.0f, 0.45f, 0.45f}, {1.0f, 0.85f, 0.35f}, {0.5f, 0.9f, 0.55f}, {0.45f, 0.75f, 1.0f}, {0.9f, 0.55f, 1.0f}};

// The height is a scale, not the full height of the tree. The trunk goes from the ground to 0.8 of
// it and the crown from 0.65 to 1.95, overlapping so that no gap shows. A height of 2.2 gives a
// tree about 4.3 tall.
void BuildTree(SceneObject& set, int number, const glm::vec3& foot, float height) {
  SceneObject& tree = PrimitivePart::Pivot(set, "Tree" + std::to_string(number), foot);
  PrimitivePart::Mesh(tree, "Trunk", PrimitiveMesh::Cylinder, {0.0f, 0.4f * height, 0.0f}, {0.3f, 0.8f * height, 0.3f},
                      kBark);
  PrimitivePart::Mesh(tree, "Crown", PrimitiveMesh::Cone, {0.0f, 1.3f * height, 0.0f},
                      {0.9f * height, 1.3f * height, 0.9f * height}, kLeaves);
}

// A string of coloured bulbs sagging across the back wall below the page's title, a party behind the
// animal.
void BuildBulbs(SceneObject& set) {
  constexpr int kBulbs = 17;
  for (int i = 0; i < kBulbs; ++i) {
    // Runs from -1 at the first bulb to 1 at the last; the cast keeps the division from rounding
    // down to whole numbers.
    const float across = (static_cast<float>(i) / (kBulbs - 1) - 0.5f) * 2.0f;
    // The square makes the string a parabola. The end bulbs hang at 4.6 and the middle one, i = 8,
    // at 4.6 - 1.5 = 3.1. In depth they stay 0.4 in front of the wall.
    const glm::vec3 at =
        kStageCentre + glm::vec3(9.0f * across, 4.6f - 1.5f * (1.0f - across * across), kBackWallZ - 0.4f);
    // Five colours repeat along the string, so bulb 5 has the colour of bulb 0.
    const glm::vec3 colour = kBulbColours[i % std::size(kBulbColours)];
    MeshRenderer& bulb =
        PrimitivePart::Mesh(set, "Bulb" + std::to_string(i), PrimitiveMesh::Sphere, at, glm::vec3(0.34f), colour);
    // Lets the bulbs glow in their own colour instead of depending on the scene's light.
    bulb.material.emission = 0.8f * colour;
  }
}

void BuildSpotlight(SceneObject& set) {
  SceneObject& lamp = PrimitivePart::Pivot(set, "Spotlight", kStageCentre + kSpotFromCentre);
  // From the lamp to the middle of the platform's top, both taken relative to the stage centre:
  // (0, 0.4, 0) - (0, 7, -2.6) = (0, -6.6, 2.6) before normalizing.
  const glm::vec3 down = glm::normalize(glm::vec3(0.0f, kPlatformHeight, 0.0f) - kSpotFromCentre);
  // A positive pitch tilts the lamp down from +Z, here by about 68.5 degrees. Pitch alone is
  // enough because the lamp has no sideways offset; with an x in kSpotFromCentre it would need a
  // yaw as well.
  lamp.SetLocalEulerAngles({glm::degrees(std::asin(-down.y)), 0.0f, 0.0f});
  auto* light = lamp.AddComponent<SpotLight>();
  light->intensity = 0.75f;
  light->innerAngle = 14.0f;
  light->outerAngle = 22.0f;
  // Must exceed the distance to the platform's top, about 7.1, for the light to reach it.
  light->range = 9.0f;
  // The beam, faintly visible in the air: a see-through glowing cone from the lamp to the floor.
  const float length = glm::length(kSpotFromCentre);
  // The cone's width at its far end, for 18 degrees to either side, midway between the light's two
  // angles: 2 * 7.47 * tan(18) is about 4.85.
  const float across = 2.0f * length * std::tan(glm::radians(18.0f));
  // The cone mesh stands upright along Y. The turn of -90 degrees lays it along the lamp's Z with
  // its tip backwards, and the shift by half its length brings that tip to the lamp.
  MeshRenderer& beam = PrimitivePart::Mesh(lamp, "Beam", PrimitiveMesh::Cone, {0.0f, 0.0f, 0.5f * length},
                                           {across, length, across}, {1.0f, 0.95f, 0.8f}, {-90.0f, 0.0f, 0.0f});
  beam.material.baseColor.a = 0.07f;
  beam.material.emission = {0.12f, 0.11f, 0.08f};
}
}  // namespace

MenuSceneStage::Built MenuSceneStage::Build(Engine& engine) {
  BuildCamera(engine);
  SceneObject& sun = *engine.CreateObject("Directional Light");
  sun.SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<DirectionalLight>();

  SceneObject& upgradeSet = BuildUpgradeSet(engine);
  // The name must match the pivot made in BuildUpgradeSet, since the spot is looked up by it.
  return {&BuildMenuSet(engine), &upgradeSet, upgradeSet.FindChild("AnimalSpot")};
}

void MenuSceneStage::BuildCamera(Engine& engine) {
  SceneObject& camera = *engine.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.SetPosition(kCameraHome);
  camera.SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
  camera.AddComponent<Camera>();
  // The same constant as the starting position, so the camera starts out at its home.
  camera.AddComponent<StageCamera>()->homePosition = kCameraHome;
}

SceneObject& MenuSceneStage::BuildMenuSet(Engine& engine) {
  SceneObject& set = *engine.CreateObject("MenuSet", nullptr, false);
  PrimitivePart::Mesh(set, "Ground", PrimitiveMesh::Plane, {2.5f, 0.0f, -30.0f}, {80.0f, 1.0f, 60.0f}, kGrass);
  // Mostly buried spheres: this one is centred at -3 and 11 high, so only a dome of 2.5 shows
  // above the ground; the right one rises equally high.
  PrimitivePart::Mesh(set, "HillLeft", PrimitiveMesh::Sphere, {-9.0f, -3.0f, -22.0f}, {20.0f, 11.0f, 20.0f}, kHill);
  PrimitivePart::Mesh(set, "HillRight", PrimitiveMesh::Sphere, {15.0f, -4.0f, -20.0f}, {24.0f, 13.0f, 24.0f}, kHill);
  // The race track runs away from the camera through a start arch.
  PrimitivePart::Mesh(set, "Track", PrimitiveMesh::Box, {2.5f, 0.01f, -30.0f}, {4.0f, 0.02f, 36.0f}, kSand);
  // The arch's parts are placed relative to this pivot, so it moves as a whole. The banner's 4.9
  // reaches exactly to the outer sides of the posts: 2 * (2.3 + 0.15).
  SceneObject& arch = PrimitivePart::Pivot(set, "StartArch", {2.5f, 0.0f, -42.0f});
  PrimitivePart::Mesh(arch, "PostLeft", PrimitiveMesh::Box, {-2.3f, 1.6f, 0.0f}, {0.3f, 3.2f, 0.3f}, kArchWhite);
  PrimitivePart::Mesh(arch, "PostRight", PrimitiveMesh::Box, {2.3f, 1.6f, 0.0f}, {0.3f, 3.2f, 0.3f}, kArchWhite);
  PrimitivePart::Mesh(arch, "Banner", PrimitiveMesh::Box, {0.0f, 3.2f, 0.0f}, {4.9f, 0.6f, 0.3f}, kArchRed);
  struct Tree {
    glm::vec3 foot;
    float height;
  };
  const Tree trees[] = {{{-3.5f, 0.0f, -40.0f}, 2.2f}, {{-1.5f, 0.0f, -33.0f}, 2.8f}, {{8.0f, 0.0f, -39.0f}, 2.5f},
                        {{9.5f, 0.0f, -31.0f}, 3.0f},  {{-6.0f, 0.0f, -30.0f}, 2.6f}, {{6.5f, 0.0f, -27.0f}, 2.2f}};
  int number = 0;
  for (const Tree& tree : trees) BuildTree(set, ++number, tree.foot, tree.height);
  return set;
}

SceneObject& MenuSceneStage::BuildUpgradeSet(Engine& engine) {
  SceneObject& set = *engine.CreateObject("UpgradeSet", nullptr, false);
  // The floor reaches from behind the farthest close-up to the back wall.
  PrimitivePart::Mesh(set, "Floor", PrimitiveMesh::Plane,
                      kStageCentre + glm::vec3(0.0f, 0.0f, kBackWallZ - 0.5f * kFloor.y), {kFloor.x, 1.0f, kFloor.y},
                      kStageFloor);
  // The extra 0.25 is half the wall's thickness and puts its front face exactly at kBackWallZ,
  // where the floor ends.
  PrimitivePart::Mesh(set, "BackWall", PrimitiveMesh::Box,
                      kStageCentre + glm::vec3(0.0f, 0.5f * kBackWall.y, kBackWallZ + 0.25f),
                      {kBackWall.x, kBackWall.y, 0.5f}, kStageWall);
  // Wider than the platform by 0.3 but only 0.32 high against 0.4, so it shows as a coloured step
  // around the foot.
  PrimitivePart::Mesh(set, "PlatformRim", PrimitiveMesh::Cylinder,
                      kStageCentre + glm::vec3(0.0f, 0.4f * kPlatformHeight, 0.0f),
                      {kPlatformDiameter + 0.3f, 0.8f * kPlatformHeight, kPlatformDiameter + 0.3f}, kPlatformRim);
  PrimitivePart::Mesh(set, "Platform", PrimitiveMesh::Cylinder,
                      kStageCentre + glm::vec3(0.0f, 0.5f * kPlatformHeight, 0.0f),
                      {kPlatformDiameter, kPlatformHeight, kPlatformDiameter}, kPlatformTop);
  BuildBulbs(set);
  BuildSpotlight(set);
  // At the height of the platform's top, so the animals stand on it rather than in it. Whatever is
  // placed under this pivot takes over its turn.
  PrimitivePart::Pivot(set, "AnimalSpot", kStageCentre + glm::vec3(0.0f, kPlatformHeight, 0.0f),
                       {0.0f, kAnimalTurn, 0.0f});
  return set;
}
