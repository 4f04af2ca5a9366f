#pragma once
// Makes the Bullet shape of a collider's shape. Physics code only: it includes Bullet.
#include "platform/physics/ColliderShape.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape);
