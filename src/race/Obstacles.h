#pragma once
// The record on an obstacle zone: a trigger volume placed at an obstacle that tells the animals which
// obstacle kind they pass, which camera view it asks for, and whether each animal has passed it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class MeshRenderer;

class Obstacles : public Component {
public:
  enum class ObstacleType {
    pendulam_Obs = 0,
    rotator_Obs = 1,
    spiker_1_Obs = 2,
    hammer_Obs = 3,
    rotatingPendulam_Obs = 4,
    spring_Obs = 5,
    rotatorLong_Obs = 6,
    chain_Obs = 7,
  };

  // On a zone tagged "ChangeCam": 0 switches to the view of `obstacletype`, 1 back to the default view
  // (such a zone is never counted), anything else changes no view.
  int changeCamIndex = 0;
  bool triggeredAlready = false;
  bool triggeredAlready_Ai = false;
  // The zone's own shape, visible only while the level is designed.
  Ref<MeshRenderer> thisMesh;
  ObstacleType obstacletype = ObstacleType::pendulam_Obs;

  void OnCreate() override;
  void OnFirstFrame() override;
};
