#pragma once
// A hand-built race stage for the animals: a race controller that builds no race of its own (its
// family and level lists are empty, so each test wires in the animals it makes), a level naming the
// paths, straight stand-in paths along +Z, animals as the family arrays hold them, trigger volumes
// with obstacle-zone records, plain boxes and the main camera.
#include "support/EngineFixture.h"

#include "camera/ChangeCameras.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/object/SceneObject.h"
#include "platform/path/PathContainer.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "race/AnimalAnimations.h"
#include "race/GameController.h"
#include "race/LevelController.h"
#include "race/Obstacles.h"
#include "race/splineMove.h"

#include <functional>
#include <string>
#include <vector>

class AnimalRaceFixture : public EngineFixture {
protected:
  static inline const std::vector<std::string> kClipNames{"idle", "walk", "run", "dead", "win", "fail"};

  GameController* MakeRaceController() {
    SceneObject* object = engine.CreateObject("GameController");
    return object->AddComponent<GameController>();
  }

  // Waypoints at the given points, in order.
  SceneObject* MakePath(const std::string& name, const std::vector<glm::vec3>& points) {
    SceneObject* path = engine.CreateObject(name);
    path->AddComponent<PathContainer>();
    for (std::size_t i = 0; i < points.size(); ++i)
      engine.CreateObject(name + "_wp" + std::to_string(i), path)->SetPosition(points[i]);
    return path;
  }

  // A straight path along +Z from `start`, 100 units long.
  SceneObject* MakeStraightPath(const std::string& name, const glm::vec3& start) {
    return MakePath(name, {start, start + glm::vec3(0, 0, 50), start + glm::vec3(0, 0, 100)});
  }

  LevelController* MakeLevel(SceneObject* playerPath, SceneObject* aiPath) {
    SceneObject* object = engine.CreateObject("Level", nullptr, false);
    auto* level = object->AddComponent<LevelController>();
    level->pathManager = playerPath;
    level->ai_pathManager = aiPath;
    object->SetActive(true);
    return level;
  }

  // Root: a rigid body driven by its path (gravity off, rotation frozen) and the path follower on
  // `path`. Children: "Collider" (a unit box) and "Anims" (the clip player with the six clips).
  SceneObject* MakeAnimal(const std::string& name, SceneObject* path) {
    SceneObject* animal = engine.CreateObject(name);
    if (path) animal->SetPosition(path->GetComponent<PathContainer>()->Waypoint(0)->Position());
    auto* body = animal->AddComponent<RigidBody>();
    body->useGravity = false;
    body->constraints = RigidBodyConstraints::FreezeRotation;
    auto* follower = animal->AddComponent<splineMove>();
    follower->pathContainer = path ? path->GetComponent<PathContainer>() : nullptr;
    engine.CreateObject("Collider", animal)->AddComponent<BoxCollider>();

    SceneObject* anims = engine.CreateObject("Anims", animal, false);
    auto* clips = anims->AddComponent<ClipPlayer>();
    for (const std::string& clip : kClipNames) clips->AddClip(AnimationClip(clip, 1.0, WrapMode::Loop));
    anims->AddComponent<AnimalAnimations>()->animationNames = kClipNames;
    anims->SetActive(true);
    return animal;
  }

  SceneObject* Collider(SceneObject* animal) { return animal->FindChild("Collider"); }

  static bool ClipPlaying(SceneObject* animal, AnimalClip clip) {
    return animal->FindChild("Anims")->GetComponent<ClipPlayer>()->IsPlaying(kClipNames[static_cast<int>(clip)]);
  }

  // A trigger volume 2 units wide carrying an obstacle-zone record.
  SceneObject* MakeZone(const std::string& name, const std::string& tag, const glm::vec3& at, int changeCamIndex,
                        Obstacles::ObstacleType type = Obstacles::ObstacleType::hammer_Obs) {
    SceneObject* zone = MakeVolume(name, tag, at);
    auto* record = zone->AddComponent<Obstacles>();
    record->changeCamIndex = changeCamIndex;
    record->obstacletype = type;
    return zone;
  }

  // A trigger volume 2 units wide without a record.
  SceneObject* MakeVolume(const std::string& name, const std::string& tag, const glm::vec3& at) {
    SceneObject* volume = engine.CreateObject(name);
    volume->tag = tag;
    volume->SetPosition(at);
    auto* box = volume->AddComponent<BoxCollider>();
    box->size = glm::vec3(2.0f);
    box->isTrigger = true;
    return volume;
  }

  SceneObject* MakeBox(const std::string& name, const std::string& tag, int layer, const glm::vec3& at,
                       const glm::vec3& size = glm::vec3(1.0f)) {
    SceneObject* box = engine.CreateObject(name);
    box->tag = tag;
    box->layer = layer;
    box->SetPosition(at);
    box->AddComponent<BoxCollider>()->size = size;
    return box;
  }

  // A template of the collision particles, as the scene keeps it: inactive, not playing on enable.
  SceneObject* MakeParticleTemplate() {
    SceneObject* sparks = engine.CreateObject("HitParticle", nullptr, false);
    auto* particles = sparks->AddComponent<ParticleSystem>();
    particles->playOnEnable = false;
    particles->burstCount = 10;
    particles->lifetime = 0.5f;
    return sparks;
  }

  // The copies of the particle template that are still in the scene.
  std::vector<SceneObject*> ParticleCopies(const SceneObject* particleTemplate) const {
    std::vector<SceneObject*> copies;
    for (const auto& object : engine.Objects())
      if (object->name == particleTemplate->name && object.get() != particleTemplate && !object->IsDestroyPending())
        copies.push_back(object.get());
    return copies;
  }

  Camera* MakeMainCamera(float fieldOfView) {
    SceneObject* object = engine.CreateObject("Main Camera");
    object->tag = "MainCamera";
    auto* camera = object->AddComponent<Camera>();
    camera->fieldOfView = fieldOfView;
    return camera;
  }

  ChangeCameras* MakeCameraViews() { return engine.CreateObject("CameraViews")->AddComponent<ChangeCameras>(); }

  // Frames until `done` holds, at most `maxFrames`; how many ran.
  int RunUntil(const std::function<bool()>& done, int maxFrames) {
    int frames = 0;
    while (!done() && frames < maxFrames) {
      RunFrames(1);
      ++frames;
    }
    return frames;
  }

  // Puts a path-driven animal somewhere and lets physics see it there.
  void Teleport(SceneObject* animal, const glm::vec3& at) {
    animal->SetPosition(at);
    RunFrames(3);
  }
};
