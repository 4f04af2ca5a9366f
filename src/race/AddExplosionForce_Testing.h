#pragma once
// A test prop, not part of the race: pushes its rigid body away from the last point where it touched
// something other than the ground, every frame.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <glm/glm.hpp>

class RigidBody;

class AddExplosionForce_Testing : public Component {
public:
  Ref<RigidBody> rb;
  glm::vec3 hitPos{0.0f};

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnContactBegin(const ContactEvent& event) override;
};
