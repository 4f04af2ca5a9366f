/*
 * Builds the camera, the sun and the two backdrops out of primitive meshes placed by fixed
 * coordinates. Both backdrops take up the same space in front of the camera, so they are created
 * inactive and would run into each other if shown together. Build returns pointers to both sets
 * and to the spot where showroom animals are parented.
 */
#include "scenes/MenuSceneStage.h"

#include "platform/object/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/PrimitivePart.h"

#include <glm/glm.hpp>

#include <string>

namespace {
// Where the camera stands while no close-up is on: a few metres before the stage, at eye height,
// looking a little down on it. The close-ups (AnimalShowroom::CloseUpPosition) step back and up from
// here to fit the tall animals.
constexpr glm::vec3 kCameraPosition{2.5f, 1.6f, -51.5f};
// At this pitch the line of sight drops about 0.77 over the 5.5 units to the stage centre, so it
// passes there at a height of roughly 0.83, about half a unit above the platform's top.
constexpr float kCameraPitch = 8.0f;
// Shares the camera's x, which keeps the stage in the middle of the view. The parts of the
// showroom set are placed relative to this point, but the camera is not: moving one means
// adjusting the other.
constexpr glm::vec3 kStageCentre{2.5f, 0.0f, -46.0f};
// Also the height of AnimalSpot, so the animals' feet stay on the platform when this changes.
constexpr float kPlatformHeight = 0.3f;
// Low enough that the camera sees the stage lamps whole, beside the page's title.
constexpr float kLampHeight = 3.3f;
// A three-quarter view: the animal's side and face both show.
constexpr float kAnimalTurn = 150.0f;

constexpr glm::vec3 kGrass{0.35f, 0.62f, 0.3f};
constexpr glm::vec3 kHill{0.28f, 0.5f, 0.26f};
constexpr glm::vec3 kBark{0.42f, 0.28f, 0.16f};
constexpr glm::vec3 kLeaves{0.18f, 0.45f, 0.2f};
constexpr glm::vec3 kSand{0.85f, 0.74f, 0.52f};
constexpr glm::vec3 kArchRed{0.8f, 0.2f, 0.2f};
constexpr glm::vec3 kArchWhite{0.95f, 0.95f, 0.95f};

// `height` scales the tree but is not its full height. With a height of 2 the trunk is 1.6 tall,
// centred at 0.8 so that it starts at the foot, and the crown is 2.6 tall, centred at 2.6.
void BuildTree(SceneObject& set, int number, const glm::vec3& foot, float height) {
  SceneObject& tree = PrimitivePart::Pivot(set, "Tree" + std::to_string(number), foot);
  PrimitivePart::Mesh(tree, "Trunk", PrimitiveMesh::Cylinder, {0.0f, 0.4f * height, 0.0f},
                      {0.3f, 0.8f * height, 0.3f}, kBark);
  PrimitivePart::Mesh(tree, "Crown", PrimitiveMesh::Cone, {0.0f, 1.3f * height, 0.0f},
                      {0.9f * height, 1.3f * height, 0.9f * height}, kLeaves);
}
}  // namespace

MenuSceneStage::Built MenuSceneStage::Build(Engine& engine) {
  BuildCamera(engine);
  SceneObject& sun = *engine.CreateObject("Directional Light");
  sun.SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.AddComponent<DirectionalLight>();

  SceneObject& upgradeSet = BuildUpgradeSet(engine);
  // AnimalSpot is found by the name BuildUpgradeSet gives it, so the two strings must stay the
  // same.
  return {&BuildMenuSet(engine), &upgradeSet, upgradeSet.FindChild("AnimalSpot")};
}

void MenuSceneStage::BuildCamera(Engine& engine) {
  SceneObject& camera = *engine.CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.SetPosition(kCameraPosition);
  camera.SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
  camera.AddComponent<Camera>();
}

SceneObject& MenuSceneStage::BuildMenuSet(Engine& engine) {
  SceneObject& set = *engine.CreateObject("MenuSet", nullptr, false);
  // The ground, track and arch are centred on x = 2.5, the camera's x, so the track runs straight
  // up the middle of the view.
  PrimitivePart::Mesh(set, "Ground", PrimitiveMesh::Plane, {2.5f, 0.0f, -30.0f}, {80.0f, 1.0f, 60.0f}, kGrass);
  // Both hills are spheres sunk into the ground so that only a cap shows: the left is 11 tall
  // around y = -3 and the right 13 tall around y = -4, so both tops reach 2.5.
  PrimitivePart::Mesh(set, "HillLeft", PrimitiveMesh::Sphere, {-9.0f, -3.0f, -22.0f}, {20.0f, 11.0f, 20.0f}, kHill);
  PrimitivePart::Mesh(set, "HillRight", PrimitiveMesh::Sphere, {15.0f, -4.0f, -20.0f}, {24.0f, 13.0f, 24.0f}, kHill);
  // The race track runs away from the camera through a start arch.
  PrimitivePart::Mesh(set, "Track", PrimitiveMesh::Box, {2.5f, 0.01f, -30.0f}, {4.0f, 0.02f, 36.0f}, kSand);
  SceneObject& arch = PrimitivePart::Pivot(set, "StartArch", {2.5f, 0.0f, -42.0f});
  // The posts' inner faces are at 2.15 on either side, just clear of the track's half width of 2.
  // Their outer faces are at 2.45, which gives the banner its width of 4.9.
  PrimitivePart::Mesh(arch, "PostLeft", PrimitiveMesh::Box, {-2.3f, 1.6f, 0.0f}, {0.3f, 3.2f, 0.3f}, kArchWhite);
  PrimitivePart::Mesh(arch, "PostRight", PrimitiveMesh::Box, {2.3f, 1.6f, 0.0f}, {0.3f, 3.2f, 0.3f}, kArchWhite);
  PrimitivePart::Mesh(arch, "Banner", PrimitiveMesh::Box, {0.0f, 3.2f, 0.0f}, {4.9f, 0.6f, 0.3f}, kArchRed);
  struct Tree {
    glm::vec3 foot;
    float height;
  };
  // The track covers x from 0.5 to 4.5; the trees stand at -1.5 or less and at 6.5 or more, so
  // that their crowns stay off it too.
  const Tree trees[] = {{{-3.5f, 0.0f, -40.0f}, 2.2f}, {{-1.5f, 0.0f, -33.0f}, 2.8f}, {{8.0f, 0.0f, -39.0f}, 2.5f},
                        {{9.5f, 0.0f, -31.0f}, 3.0f},  {{-6.0f, 0.0f, -30.0f}, 2.6f}, {{6.5f, 0.0f, -27.0f}, 2.2f}};
  int number = 0;
  for (const Tree& tree : trees) BuildTree(set, ++number, tree.foot, tree.height);
  return set;
}

SceneObject& MenuSceneStage::BuildUpgradeSet(Engine& engine) {
  SceneObject& set = *engine.CreateObject("UpgradeSet", nullptr, false);
  PrimitivePart::Mesh(set, "Floor", PrimitiveMesh::Plane, kStageCentre + glm::vec3(0.0f, 0.0f, 4.0f),
                      {40.0f, 1.0f, 30.0f}, {0.22f, 0.16f, 0.3f});
  PrimitivePart::Mesh(set, "Platform", PrimitiveMesh::Cylinder,
                      kStageCentre + glm::vec3(0.0f, kPlatformHeight / 2.0f, 0.0f), {5.0f, kPlatformHeight, 5.0f},
                      {0.85f, 0.7f, 0.3f});
  // A wall 12 tall centred at height 6 stands exactly on the floor.
  PrimitivePart::Mesh(set, "BackWall", PrimitiveMesh::Box, kStageCentre + glm::vec3(0.0f, 6.0f, 8.0f),
                      {30.0f, 12.0f, 0.5f}, {0.16f, 0.22f, 0.45f});
  // The sign mirrors the lamps about the stage centre: x = -1 for the left one and 6 for the
  // right.
  for (float side : {-1.0f, 1.0f}) {
    MeshRenderer& lamp = PrimitivePart::Mesh(set, side < 0.0f ? "LampLeft" : "LampRight", PrimitiveMesh::Sphere,
                                             kStageCentre + glm::vec3(3.5f * side, kLampHeight, 2.0f), glm::vec3(0.5f),
                                             {1.0f, 0.95f, 0.8f});
    // Makes the sphere look lit by itself; no light component is added for it.
    lamp.material.emission = {1.0f, 0.9f, 0.7f};
  }
  // The turn belongs to the spot, so the animals parented to it inherit it and need no rotation of
  // their own.
  PrimitivePart::Pivot(set, "AnimalSpot", kStageCentre + glm::vec3(0.0f, kPlatformHeight, 0.0f),
                       {0.0f, kAnimalTurn, 0.0f});
  return set;
}
