/*
 * Enters the collider in the engine's physics world on activation and withdraws it on
 * deactivation.
 */
#include "platform/physics/Collider.h"

#include "platform/object/Engine.h"
#include "platform/physics/PhysicsWorld.h"

void Collider::OnActivate() { GetEngine().Facility<PhysicsWorld>().Add(*this); }

void Collider::OnDeactivate() { GetEngine().Facility<PhysicsWorld>().Remove(*this); }
