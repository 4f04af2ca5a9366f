#pragma once
// The third-person follow rig of the race scene: late in each frame, after the animals have moved, it
// places itself behind and above the player's animal, turns with it, rolls a little when the animal
// slides sideways, and lets its `pivot` child settle back to rest.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>

class RigidBody;
class SceneObject;

class CameraFollow : public Component {
public:
  enum class CameraMode { TPS = 0 };

  static inline Ref<CameraFollow> instance;

  // Assign it through `SetPlayerCar`, which binds the rig at once; a value written here directly is
  // bound at the next frame if the rig has no physics body yet.
  Ref<SceneObject> playerCar;
  Ref<RigidBody> playerRigid;
  Ref<SceneObject> pivot;
  CameraMode cameraMode = CameraMode::TPS;
  float TPSDistance = 6.0f;
  float TPSHeight = 1.5f;
  float TPSHeightDamping = 5.0f;
  float TPSRotationDamping = 3.0f;
  float maximumTilt = 15.0f;
  // The rig never sinks below this height: an animal that drops off the track is looked down on from
  // above it. The scene sets it from the track's height.
  float lowestHeight = -std::numeric_limits<float>::infinity();
  float tiltAngle = 0.0f;
  glm::vec3 collisionPos{0.0f};
  // All four components 0: it becomes the identity at the first late frame with time passing.
  glm::quat collisionRot{0.0f, 0.0f, 0.0f, 0.0f};

  void SetPlayerCar(SceneObject* player);
  void GetPlayerCar();
  // Any mode other than `TPS` holds the rig where it is.
  void ChangeCamera(CameraMode mode);

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  bool Bound() const;
  void FollowThirdPerson(float dt);
  void RelaxPivot(float dt);
};
