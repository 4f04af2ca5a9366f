/*
 * Polls the race controller each frame and shows the brake lights while the player's animal may
 * not move, hiding them while it may.
 */
#include "race/LightsNew.h"

#include "platform/object/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "race/GameController.h"

#include <spdlog/spdlog.h>

void LightsNew::OnFrame() {
  const GameController* race = GameController::instance.Get();
  // Without a controller the lights keep their last state.
  if (!race) {
    spdlog::debug("LightsNew on '{}': no race controller", Object().name);
    return;
  }
  if (race->canMoveAnimal)
    BrakeLightsOff();
  else
    BrakeLightsOn();
}

void LightsNew::BrakeLightsOn() {
  if (FirstTwoAlready(true)) return;
  SwitchAll(true);
}

void LightsNew::BrakeLightsOff() {
  if (FirstTwoAlready(false)) return;
  SwitchAll(false);
}

bool LightsNew::FirstTwoAlready(bool active) const {
  // One of the first two lights in the wanted state answers for the whole list; empty entries are
  // passed over.
  for (std::size_t i = 0; i < 2 && i < brakeImgs.size(); ++i)
    if (brakeImgs[i] && brakeImgs[i]->Object().ActiveSelf() == active) return true;
  return false;
}

void LightsNew::SwitchAll(bool active) {
  for (const Ref<MeshRenderer>& light : brakeImgs)
    if (light) light->Object().SetActive(active);
}
