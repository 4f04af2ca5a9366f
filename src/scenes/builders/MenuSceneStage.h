#pragma once
// The 3D part of the menu scene: the main camera, the sun and the two backdrops the page handler
// switches between, all in front of the one camera that never moves except for the showroom's
// close-ups.
//
//   Main Camera        looking along +Z at both backdrops
//   Directional Light
//   MenuSet            the main menu's backdrop: a meadow with a race track and a start arch
//   UpgradeSet         the showroom stage: a closed room with a platform before a back wall hung
//      │               with bulbs, and a spotlight on the platform
//      └─ AnimalSpot   where the showroom animals stand, turned toward the camera
#include <glm/glm.hpp>

class Engine;
class SceneObject;

class MenuSceneStage {
public:
  // Where the camera stands while no close-up is on (its StageCamera home): a few metres before the
  // stage, at eye height, looking a little down on it. The close-ups (AnimalShowroom::CloseUpPosition)
  // step back and up from here to fit the tall animals.
  static constexpr glm::vec3 kCameraHome{2.5f, 1.6f, -51.5f};
  static constexpr float kCameraPitch = 8.0f;

  struct Built {
    SceneObject* menuSet;
    SceneObject* upgradeSet;
    SceneObject* animalSpot;
  };

  // Both backdrops are built hidden: the page handler shows one with its page.
  static Built Build(Engine& engine);

private:
  static void BuildCamera(Engine& engine);
  static SceneObject& BuildMenuSet(Engine& engine);
  static SceneObject& BuildUpgradeSet(Engine& engine);
};
