#pragma once
// Brake lights on an animal: shown while the player's animal is halted, hidden while it moves.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <vector>

class MeshRenderer;

class LightsNew : public Component {
public:
  // Flat lit sprites; their objects are switched on and off. At least two.
  std::vector<Ref<MeshRenderer>> brakeImgs;

  void BrakeLightsOn();
  void BrakeLightsOff();

  void OnFrame() override;

private:
  // Whether the object of the first or of the second sprite is in the state `active`.
  bool FirstTwoAlready(bool active) const;
  void SwitchAll(bool active);
};
