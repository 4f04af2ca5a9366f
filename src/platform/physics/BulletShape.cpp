#include "platform/physics/BulletShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace {

// Bullet cannot work with solids of no size; this is far below anything a level holds.
constexpr float kSmallest = 1e-4f;
// Bullet's usual margin, which boxes keep inside their faces; thin boxes get a thinner one.
constexpr float kBoxMargin = 0.04f;

struct Maker {
  std::unique_ptr<btConvexShape> operator()(const ColliderShape::Box& box) const {
    const glm::vec3 half = glm::max(box.halfExtents, glm::vec3(kSmallest));
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    shape->setMargin(std::min(kBoxMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return shape;
  }
  std::unique_ptr<btConvexShape> operator()(const ColliderShape::Sphere& sphere) const {
    return std::make_unique<btSphereShape>(std::max(sphere.radius, kSmallest));
  }
  std::unique_ptr<btConvexShape> operator()(const ColliderShape::Capsule& capsule) const {
    const float radius = std::max(capsule.radius, kSmallest);
    // Bullet measures only the straight part between the caps.
    const float straight = std::max(0.0f, capsule.height - 2.0f * radius);
    if (capsule.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (capsule.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
  }
};

}  // namespace

std::unique_ptr<btConvexShape> MakeBulletShape(const ColliderShape& shape) { return std::visit(Maker{}, shape.form); }
