#pragma once
// A small stage for path followers: paths of waypoint objects, followers on plain objects, and the
// race's other components as field holders (their hooks switched off, so nothing builds a race or
// runs a countdown by itself; each test sets the fields it needs).
#include "support/EngineFixture.h"

#include "camera/ChangeCameras.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"
#include "race/AiController.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/splineMove.h"

#include <glm/gtx/string_cast.hpp>

#include <string>
#include <vector>

class FollowerFixture : public EngineFixture {
protected:
  static inline const std::vector<std::string> kClipNames{"idle", "walk", "run", "dead", "win", "fail"};

  // Four waypoints 10 apart along +Z.
  static inline const std::vector<glm::vec3> kStraight{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}};

  PathContainer* MakePath(const std::string& name, const std::vector<glm::vec3>& points) {
    SceneObject* path = engine.CreateObject(name);
    auto* container = path->AddComponent<PathContainer>();
    for (std::size_t i = 0; i < points.size(); ++i)
      engine.CreateObject(name + "_wp" + std::to_string(i), path)->SetPosition(points[i]);
    return container;
  }

  // On straight segments at `speed` units per second; it turns nothing, so only the test turns it.
  splineMove* MakeFollower(const std::string& name, PathContainer* path, float speed = 10.0f) {
    return SetUpFollower(engine.CreateObject(name)->AddComponent<splineMove>(), path, speed);
  }

  static splineMove* SetUpFollower(splineMove* follower, PathContainer* path, float speed) {
    follower->pathContainer = path;
    follower->pathType = 0;
    follower->pathMode = 0;
    follower->speed = speed;
    return follower;
  }

  // Records the waypoint of each event raised into `raised`.
  void RecordEvents(splineMove* follower, int count) {
    follower->events.clear();
    for (int i = 0; i < count; ++i) follower->events.emplace_back([this, i] { raised.push_back(i); });
  }

  GameController* MakeRaceController() {
    auto* game = engine.CreateObject("GameController")->AddComponent<GameController>();
    game->SetEnabled(false);
    return game;
  }

  // An animal object: its follower, the animal component of kind `Animal` (hooks off) and a child
  // with the clip player and the six clips (the animation player takes its clip player at its first
  // frame).
  template <class Animal>
  Animal* MakeAnimal(const std::string& name, PathContainer* path, float speed = 10.0f) {
    SceneObject* object = engine.CreateObject(name);
    SetUpFollower(object->AddComponent<splineMove>(), path, speed);
    auto* animal = object->AddComponent<Animal>();
    animal->SetEnabled(false);
    SceneObject* anims = engine.CreateObject("Anims", object);
    auto* clips = anims->AddComponent<ClipPlayer>();
    for (const std::string& clip : kClipNames) clips->AddClip(AnimationClip(clip, 1.0, WrapMode::Loop));
    auto* player = anims->AddComponent<AnimalAnimations>();
    player->animationNames = kClipNames;
    animal->myAnims = player;
    return animal;
  }

  static splineMove* FollowerOf(const Component* animal) { return animal->Object().GetComponent<splineMove>(); }

  static bool ClipPlaying(const Component* animal, AnimalClip clip) {
    return animal->Object().FindChild("Anims")->GetComponent<ClipPlayer>()->IsPlaying(
        kClipNames[static_cast<std::size_t>(clip)]);
  }

  static ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << glm::to_string(expected) << ", got "
                                         << glm::to_string(actual);
  }

  std::vector<int> raised;
};
