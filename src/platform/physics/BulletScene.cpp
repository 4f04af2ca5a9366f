#include "platform/physics/BulletScene.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsProxy.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereSweep.h"

#include <algorithm>

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  return PhysicsProxy::MayMeet(PhysicsProxy::Of(*static_cast<const btCollisionObject*>(proxy0->m_clientObject)),
                               PhysicsProxy::Of(*static_cast<const btCollisionObject*>(proxy1->m_clientObject)));
}

btDefaultCollisionConstructionInfo BulletScene::PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return sizes;
}

BulletScene::BulletScene() {
  // Bullet's own box-box test keeps no contact point once two boxes part, so a box walking on the
  // floor at exactly its height would begin a contact again and again; the general convex test keeps
  // points a little beyond touching.
  dispatcher_.registerCollisionCreateFunc(
      BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
      configuration_.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE));
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // Static colliders are re-bounded when they move; Bullet need not redo all of them every step.
  world_.setForceUpdateAllAabbs(false);
}

BulletScene::~BulletScene() = default;

void BulletScene::Add(RigidBody& body) {
  bodies_.push_back(std::make_unique<BodyRecord>(body, world_));
  bodyOfObject_.try_emplace(&body.Object(), bodies_.back().get());
  ++bodiesVersion_;
}

void BulletScene::Remove(RigidBody& body) {
  const auto record =
      std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& r) { return &r->Component() == &body; });
  if (record == bodies_.end()) return;
  for (const auto& collider : colliders_)
    if (collider->Owner() == record->get()) collider->LoseOwner();
  if (const auto mapped = bodyOfObject_.find(&body.Object());
      mapped != bodyOfObject_.end() && mapped->second == record->get())
    bodyOfObject_.erase(mapped);
  bodies_.erase(record);
  ++bodiesVersion_;
}

void BulletScene::Add(Collider& collider) { colliders_.push_back(std::make_unique<ColliderRecord>(collider, world_)); }

void BulletScene::Remove(Collider& collider) {
  const auto record =
      std::find_if(colliders_.begin(), colliders_.end(), [&](const auto& r) { return &r->Component() == &collider; });
  if (record == colliders_.end()) return;
  if ((*record)->InCompound()) (*record)->Owner()->RemoveSolid(**record);
  contacts_.Forget(collider);
  colliders_.erase(record);
}

std::vector<PhysicsBegin> BulletScene::Step(float seconds) {
  Sync(Bounds::AtStep);
  world_.stepSimulation(seconds, 0, seconds);
  for (const auto& body : bodies_) body->WriteBack();
  return contacts_.Update(dispatcher_);
}

std::vector<std::vector<SphereCastHit>> BulletScene::SphereCasts(std::span<const SphereCast> casts) {
  if (casts.empty()) return {};
  LayerMask layers;
  for (const SphereCast& cast : casts) layers.value |= cast.layerMask.value;
  Sync(Bounds::Now, layers);
  std::vector<std::vector<SphereCastHit>> hits;
  hits.reserve(casts.size());
  for (const SphereCast& cast : casts) {
    const SphereSweep sweep(cast.layerMask, cast.triggers);
    hits.push_back(sweep.Run(world_, cast.origin, cast.radius, cast.direction, cast.maxDistance));
  }
  return hits;
}

void BulletScene::Sync(Bounds bounds, LayerMask layers) {
  // Colliders first: they tell each rigid body what it is made of before the body is placed.
  // A collider whose object has not moved and whose settings stand is as the last sync left it.
  for (const auto& collider : colliders_) {
    const SceneObject& object = collider->Component().Object();
    if (layers.Contains(object.layer) && !collider->Unchanged(bodiesVersion_))
      collider->Sync(OwnerOf(object), bodiesVersion_);
  }
  for (const auto& body : bodies_)
    if (body->MayHold(layers)) body->Sync(gravity, bounds);
}

BodyRecord* BulletScene::OwnerOf(const SceneObject& object) const {
  for (const SceneObject* step = &object; step; step = step->Parent())
    if (const auto found = bodyOfObject_.find(step); found != bodyOfObject_.end()) return found->second;
  return nullptr;
}
