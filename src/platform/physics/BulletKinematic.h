#pragma once
// Turns a Bullet body into one that its transform moves. Physics code only: it includes Bullet.
#include <BulletDynamics/Dynamics/btRigidBody.h>

inline void MakeKinematic(btRigidBody& body) {
  body.setMassProps(0.0f, btVector3(0, 0, 0));
  // A zero mass marks a body static, and static bodies get no velocity from their motion.
  body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                         btCollisionObject::CF_KINEMATIC_OBJECT);
  // A sleeping kinematic body would stop pushing what it meets.
  body.forceActivationState(DISABLE_DEACTIVATION);
}
