#pragma once
// A running animal leans into the curves of its path, as a runner does: rolled toward the inside of the
// turn by an angle that grows with its speed and how sharply it turns. Only seen: the lean is put on
// after the path has placed the animal and taken off again before physics and the path touch it, so
// the collider, the path and the cameras never see it.
#include "platform/object/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class CurveLean : public Component {
public:
  float maxLean = 9.0f;        // degrees
  float leanPerTurn = 0.012f;  // degrees of lean per (unit per second × degree per second) of turn
  float settleRate = 8.0f;     // per second: how quickly the lean follows the turn

  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  // Takes the lean off, when the animal still stands as it was leaned.
  void Unlean();

  glm::vec3 lastPosition_{0.0f};
  float lastHeading_ = 0.0f;
  bool placed_ = false;
  float lean_ = 0.0f;  // degrees, to the right positive
  bool leaned_ = false;
  glm::quat upright_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat leanedRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
