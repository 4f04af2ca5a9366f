#include "scenes/models/AnimalFactory.h"

#include "platform/anim/ClipPlayer.h"
#include "platform/object/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/LightGlow.h"
#include "platform/render/MeshBounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/AnimalAnimations.h"
#include "race/AnimalController.h"
#include "race/CrashTumble.h"
#include "race/CurveLean.h"
#include "race/LightsNew.h"
#include "race/RunningDust.h"
#include "race/WaterSplash.h"
#include "race/splineMove.h"
#include "scenes/builders/RaceParticles.h"
#include "scenes/models/AnimalClips.h"
#include "scenes/models/AnimalModel.h"
#include "scenes/sounds/AnimalCallSynth.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The collider's floor stands this far above the feet, so an animal on flat ground does not touch it.
constexpr float kColliderLift = 0.05f;

// Room between the model and its grown collider: the dead clip's legs and head settle a little past
// the rest pose the bounds are taken in.
constexpr float kLyingMargin = 0.1f;

// The crashed animal's collider: the box around the whole model, following the model as it topples.
void SetUpCrashTumble(CrashTumble& tumble, BoxCollider& collider, SceneObject& model) {
  tumble.collider = &collider;
  tumble.model = &model;
  const std::optional<MeshBox> bounds = MeshBounds::Of(model, &model, true);
  if (!bounds) return;
  tumble.lyingCentre = bounds->Centre();
  tumble.lyingSize = bounds->Size() + glm::vec3(2.0f * kLyingMargin);
}

// Brake lights that read from the follow camera, a few metres behind: each lamp glows.
void AddBrakeGlows(const std::vector<MeshRenderer*>& lamps, float bodyWidth) {
  for (MeshRenderer* lamp : lamps) {
    auto* glow = lamp->Object().AddComponent<LightGlow>();
    glow->color = {1.0f, 0.12f, 0.08f, 0.9f};
    glow->size = std::clamp(0.9f * bodyWidth, 0.5f, 1.1f);
  }
}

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
  AddBrakeGlows(built.brakeLights, animal.shape.bodyWidth);
  SetUpCrashTumble(*root.AddComponent<CrashTumble>(), *collider, model);

  ParticleSystem& dust = RaceParticles::BuildDustTrail(engine, root);
  // From the ground behind the hind feet.
  dust.Object().SetLocalPosition({0.0f, 0.05f, -0.4f * animal.shape.bodyLength});
  root.AddComponent<RunningDust>()->dust = &dust;
  root.AddComponent<WaterSplash>()->splash = &RaceParticles::BuildSplash(engine, root);
  root.AddComponent<CurveLean>();
  return root;
}
