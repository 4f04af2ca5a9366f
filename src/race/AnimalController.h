#pragma once
// The player's animal: places itself on its path at the start, widens the camera's view while it
// moves, reacts to the trigger volumes along the track (obstacle zones, the switch to waypoint
// rotation, jump sections), turns a collision with anything but the ground into a crash, falls when
// released in mid-air, and stands at its last save point again after a granted resume.
#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

class AnimalAnimations;
class Camera;
class Obstacles;
class PathContainer;
class RaceTracker;
class RigidBody;
class SceneObject;
class splineMove;

class AnimalController : public Component {
public:
  static inline Ref<AnimalController> instance;

  Ref<RigidBody> rgBody;
  Ref<Camera> mainCam;
  float targetFOV = 65.0f;
  // The view while halted: the main camera's field of view at the first frame.
  float initialCamFOV = 0.0f;
  int incrementFOV = 15;  // degrees per second
  glm::vec3 hitPos{0.0f};
  bool animalDead = false;
  Ref<SceneObject> hitParticleEff;
  Ref<splineMove> splinemove;
  Ref<PathContainer> pathmanager;
  Ref<RaceTracker> raceTracker;
  // Off while the animal is being placed on its path.
  Ref<SceneObject> animalCollider;
  Ref<AnimalAnimations> myAnims;
  AudioClipPtr animalSoundClip;
  int obstacleCount = 0;
  bool triggeredAlready = false;
  Ref<Obstacles> obstacle;
  bool explodeNow = false;
  bool isInAir = false;
  int airtriggerIndex = 0;
  int savepiontIndex = 0;
  bool startFromCheckPoint = false;

  void SetAnimalPlacement();
  void FallAnimalFromAir();
  void AnimalCrashEffect();
  void StopForce();
  void PlaceTheAnimalAtLastSavePoint();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnTriggerEntered(const TriggerEvent& event) override;
  void OnContactBegin(const ContactEvent& event) override;

private:
  // From a fall or a crash on: the height the body will rest at if it drops off the track.
  void GoDown();
  float restHeight_ = 0.0f;
};
