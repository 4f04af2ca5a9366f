#include "race/WaterRest.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/RigidBody.h"

float WaterRest::RestHeight(const SceneObject* water, float height) {
  return water ? water->Position().y - kDepth : height - kDropWithoutWater;
}

bool WaterRest::Settle(SceneObject& animal, RigidBody& body, float restHeight) {
  glm::vec3 position = animal.Position();
  if (position.y > restHeight) return false;
  body.SetVelocity(glm::vec3(0.0f));
  body.SetAngularVelocity(glm::vec3(0.0f));
  body.useGravity = false;
  position.y = restHeight;
  animal.SetPosition(position);
  return true;
}
