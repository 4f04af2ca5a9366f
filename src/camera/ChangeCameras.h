#pragma once
// The camera object inside the follow rig: each frame it glides toward the pose of the current view,
// the default place in the rig, a view chosen for the obstacle the player's animal passes, or the
// finish view that keeps the animal in the centre.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class SceneObject;

class ChangeCameras : public Component {
public:
  enum class CameraMode {
    defaultView = 0,
    pendulam = 1,
    rotator = 2,
    spiker1 = 3,
    hammer = 4,
    rotatingPendulam = 5,
    spring = 6,
    rotatorLong = 7,
    chain = 8,
    finish = 9,
  };

  static inline Ref<ChangeCameras> instance;

  CameraMode camMode = CameraMode::defaultView;
  Ref<SceneObject> default_Trans;
  Ref<SceneObject> pendulam_Trans;
  Ref<SceneObject> rotator_Trans;
  Ref<SceneObject> spiker_1_Trans;
  Ref<SceneObject> hammer_Trans;
  Ref<SceneObject> rotatingPendulam_Trans;
  Ref<SceneObject> spring_Trans;
  Ref<SceneObject> rotatorLong_Trans;
  Ref<SceneObject> chain_Trans;
  Ref<SceneObject> finish_Trans;
  glm::vec3 default_Pos{0.0f};
  glm::quat default_Rot{1.0f, 0.0f, 0.0f, 0.0f};

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void GlideToDefault(float factor);
  // World position toward the anchor; rotation in world axes or relative to the parents.
  void GlideToAnchor(const SceneObject& anchor, bool worldRotation, float factor);
  void LookAtPlayerAnimal();
};
