#pragma once
// An animated obstacle: starts its animation (or its rotating part) `enableAfter` seconds after its
// first frame, sets the animation speed, and shows crack decals on the ground for hammers and spikers.
// The crack and collider operations are called by the obstacle's own animation events.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"

#include <vector>

class AnimationController;
class MeshCollider;
class MeshRenderer;
class RotateObject;

class ObstacleController : public Component {
public:
  enum class obstacleType {
    spiker_1 = 0,
    rotator = 1,
    spiker_ground = 2,
    hammer = 3,
    rotatingPendulam = 4,
    pendulam = 5,
    none = 6,
  };

  Ref<AnimationController> anim;
  float enableAfter = 0.0f;
  // Ground decals: flat mesh renderers whose colour alpha shows or hides them.
  std::vector<Ref<MeshRenderer>> cracks;
  Ref<MeshCollider> obstacleCollider;
  float animSpeed = 1.0f;
  obstacleType obsType = obstacleType::spiker_1;
  Ref<RotateObject> rotateObj;

  void EnableAnimator();
  void MakeAlphaZero();
  void MakeAlphaOne();
  void DisableObstacleCollider();
  void EnableObstacleCollider();

  void OnCreate() override;
  void OnFirstFrame() override;

private:
  bool HasCracks() const;
  Sequence ShowCracks();
};
