#pragma once
// A prop that spins about one of its own axes at a constant rate, or swings like a pendulum about it.
#include "platform/object/Component.h"

class RotateObject : public Component {
public:
  enum class Typee { Rotation = 0, Pendulum = 1 };
  enum class RotationAxis { X = 0, Y = 1, Z = 2 };

  Typee r_type = Typee::Rotation;
  RotationAxis axis = RotationAxis::Z;
  // Degrees to each side of the angle the pendulum starts at.
  float pendulum_dist = 1.0f;
  // Seconds of one half swing.
  float pendumum_time = 1.0f;
  // Degrees per second.
  float speed = 0.0f;

  void OnFirstFrame() override;
  void OnFrame() override;
};
