#include "race/WaterSplash.h"

#include "platform/object/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "race/GameController.h"

void WaterSplash::OnFrame() {
  const GameController* race = GameController::instance.Get();
  const SceneObject* water = race ? race->water.Get() : nullptr;
  ParticleSystem* spray = splash.Get();
  if (!water || !water->ActiveInHierarchy() || !spray) return;
  const glm::vec3 position = Object().Position();
  const float surface = water->Position().y;
  const bool below = position.y < surface;
  if (below && !below_) {
    // On the surface and upright, whatever way the falling animal has turned.
    spray->Object().SetPosition({position.x, surface, position.z});
    spray->Object().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    spray->Play();
  }
  below_ = below;
}
