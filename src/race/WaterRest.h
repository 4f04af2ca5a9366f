#pragma once
// Where an animal that has dropped off the track ends: it sinks under the water surface, out of view,
// and rests there, rather than falling on for ever.
class RigidBody;
class SceneObject;

class WaterRest {
public:
  // How far under the water surface the body stops.
  static constexpr float kDepth = 3.0f;
  // In a scene without water the body stops this far below where it went down.
  static constexpr float kDropWithoutWater = 12.0f;

  // The height at which an animal that goes down now at `height` will rest.
  static float RestHeight(const SceneObject* water, float height);
  // Holds the body still there, gravity off, once it has sunk to `restHeight`; true when it rests.
  static bool Settle(SceneObject& animal, RigidBody& body, float restHeight);
};
