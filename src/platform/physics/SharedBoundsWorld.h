#pragma once
// Bullet's world with the bounds of moved colliders kept by the scene. Bullet re-bounds every active
// object at the start of each step, and every kinematic one is active, moved or not; the scene
// instead re-bounds a collider once, when it takes in the collider's new pose, so that the step and
// the queries between steps share one update of the broadphase from the transforms that changed.
// Left to the step are the bodies physics itself moves: their bounds take in the motion about to be
// made. Physics code only: it includes Bullet.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

class SharedBoundsWorld final : public btDiscreteDynamicsWorld {
public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
      btRigidBody* body = m_nonStaticRigidBodies[i];
      if (!body->isStaticOrKinematicObject() && body->isActive()) updateSingleAabb(body);
    }
  }
};
