#include "scenes/AnimalFactory.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/object/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/LightsNew.h"
#include "race/splineMove.h"
#include "scenes/AnimalCallSynth.h"
#include "scenes/AnimalClips.h"
#include "scenes/AnimalModel.h"

namespace {

// The collider's floor stands this far above the feet, so an animal on flat ground does not touch it.
constexpr float kColliderLift = 0.05f;

void SetUpPathFollower(splineMove& follower) {
  follower.speed = AnimalFactory::kRunSpeed;
  follower.timeValue = splineMove::TimeValue::speed;
  follower.pathType = 1;  // Catmull-Rom through the waypoints
  follower.pathMode = 1;  // full 3D orientation along the path
}

}  // namespace

AnimalFactory::Box AnimalFactory::ColliderBox(const AnimalEntry::Shape& shape) {
  const float top = AnimalModel::BackHeight(shape);
  return {{0.0f, 0.5f * (top + kColliderLift), 0.0f}, {shape.bodyWidth, top - kColliderLift, shape.bodyLength}};
}

SceneObject& AnimalFactory::Build(Engine& engine, const AnimalEntry& animal, SceneObject* parent) {
  SceneObject& root = *engine.CreateObject(animal.name, parent, false);
  root.layer = LayerMask::NameToLayer("Default");

  // Driven by its path until a crash hands it to physics.
  auto* body = root.AddComponent<RigidBody>();
  body->useGravity = false;
  body->constraints = RigidBodyConstraints::FreezeRotation;

  SceneObject& colliderObject = *engine.CreateObject(kColliderName, &root);
  colliderObject.layer = root.layer;
  const Box box = ColliderBox(animal.shape);
  auto* collider = colliderObject.AddComponent<BoxCollider>();
  collider->centre = box.centre;
  collider->size = box.size;

  SceneObject& model = *engine.CreateObject(animal.name, &root);
  model.layer = root.layer;
  const AnimalModel::Built built = AnimalModel::Build(model, animal);
  const bool secondRun = animal.name == kAlternatingAnimal;
  auto* clips = model.AddComponent<ClipPlayer>();
  for (std::shared_ptr<const AnimationClip>& clip : AnimalClips::Make(built.rig, secondRun))
    clips->AddClip(std::move(clip));
  const std::vector<std::string> names = AnimalClips::Names(secondRun);
  clips->SetDefaultClip(names.front());
  auto* anims = model.AddComponent<AnimalAnimations>();
  anims->animationNames = names;
  anims->thisAnim = clips;
  // Keeps the animal visibly on the track, and shows where it will land over a jump.
  model.AddComponent<BlobShadow>()->radius = 0.6f * animal.shape.bodyLength;

  SetUpPathFollower(*root.AddComponent<splineMove>());

  auto* controller = root.AddComponent<AnimalController>();
  controller->animalCollider = &colliderObject;
  controller->animalSoundClip = AnimalCallSynth::Make(animal);

  auto* lights = root.AddComponent<LightsNew>();
  for (MeshRenderer* light : built.brakeLights) lights->brakeImgs.emplace_back(light);
  return root;
}
