#pragma once
// The 3D part of the menu scene: the main camera, the sun and the two backdrops the page handler
// switches between, all in front of the one camera that never moves except for the showroom's
// close-ups.
//
//   Main Camera        looking along +Z at both backdrops
//   Directional Light
//   MenuSet            the main menu's backdrop: a meadow with a race track and a start arch
//   UpgradeSet         the showroom stage: a platform before a back wall, two lamps, and
//      └─ AnimalSpot   where the showroom animals stand, turned toward the camera
class Engine;
class SceneObject;

class MenuSceneStage {
public:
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
