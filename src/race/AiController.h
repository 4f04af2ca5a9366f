#pragma once
// The opponent's animal: runs along its own path by itself, halts while its probe sees an obstacle
// ahead, waits while the player's animal is down, crashes when something hits it, and comes back at
// its own last save point 3.5 s after a crash.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

class AnimalAnimations;
class Obstacles;
class RaceTracker;
class RigidBody;
class SceneObject;
class splineMove;

class AiController : public Component {
public:
  static inline Ref<AiController> instance;

  Ref<RigidBody> rgBody;
  glm::vec3 hitPos{0.0f};
  bool animalDead = false;
  Ref<SceneObject> hitParticleEff;
  Ref<splineMove> splinemove;
  // Raised by the race controller when the countdown ends.
  bool canMoveAi = false;
  // Running: its run clip has been started.
  bool tapped = false;
  Ref<RaceTracker> racetracker;
  Ref<AnimalAnimations> myAnims;
  Ref<Obstacles> obstacle;
  bool explodeNow = false;
  // The last obstacle probe.
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f};
  float sphereRadius = 2.0f;
  float maxDistance = 5.0f;
  LayerMask layermask;
  std::vector<Ref<SceneObject>> currentHitObject;
  float currentHitDistance = 0.0f;
  int straight_Distance = 10;
  int right_Distance = 13;
  int lef_tDistance = 13;
  int up_Distance = 1;
  bool fCollided = false;
  bool rCollided = false;
  bool lCollided = false;
  bool upCollided = false;
  int obstacleCount = 0;
  int savepiontIndex = 0;
  bool startFromCheckPoint = false;

  void StopAnimal();
  void ResumeCar();
  void Init();
  void StartAi();
  void CrashCarEffect();
  void StopForce();
  void RegenerateAi();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnTriggerEntered(const TriggerEvent& event) override;
  void OnContactBegin(const ContactEvent& event) override;

private:
  void ProbeAhead();
  void SetBarToSavePoint(int savePoint);
};
