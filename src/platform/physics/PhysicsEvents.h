#pragma once
// What `OnTriggerEntered` and `OnContactBegin` tell a component: the collider on the other side, its
// object and that object's tag as they were when the two began to touch. Both objects hear of it, and
// so does the object of a rigid body whose collider sits on a child. The pointers stay valid for the
// rest of the frame (destruction is deferred to its end).
#include <glm/glm.hpp>

#include <string>
#include <vector>

class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
  glm::vec3 point{0.0f};    // world position, midway between the two surfaces
  glm::vec3 normal{0.0f};   // unit, from the other collider towards this one
  float separation = 0.0f;  // at most 0: how deep the two overlap
};

struct TriggerEvent {
  Collider* other = nullptr;
  SceneObject* otherObject = nullptr;
  std::string otherTag;
};

struct ContactEvent {
  Collider* other = nullptr;
  SceneObject* otherObject = nullptr;
  std::string otherTag;
  RigidBody* otherBody = nullptr;      // null when the other collider has no rigid body
  std::vector<ContactPoint> contacts;  // never empty
  // This side's velocity minus the other's at the first contact point, before the step pushed them apart.
  glm::vec3 relativeVelocity{0.0f};
};
