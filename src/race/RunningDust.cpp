#include "race/RunningDust.h"

#include "platform/object/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"

void RunningDust::OnFrame() {
  const glm::vec3 position = Object().Position();
  const float frame = static_cast<float>(Time().DeltaTime());
  const float speed = placed_ && frame > 0.0f ? glm::length(position - lastPosition_) / frame : 0.0f;
  lastPosition_ = position;
  placed_ = true;
  ParticleSystem* trail = dust.Get();
  // A frozen frame changes nothing: the trail hangs as it was.
  if (!trail || frame <= 0.0f) return;
  const RigidBody* body = GetComponent<RigidBody>();
  // Physics owns a crashed animal: it flies, its feet off the ground.
  const bool onItsPath = !body || !body->useGravity;
  const bool running = onItsPath && speed >= runningFrom;
  if (running && !trail->IsEmitting()) trail->Play();
  if (!running && trail->IsEmitting()) trail->Stop();
}
