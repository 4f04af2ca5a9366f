#pragma once
// On every animal of the race scene's families. The opponent is a copy made where its model stands,
// which is exactly where the player's animal stands when the race draws the player's own animal: the
// two would overlap, meet in the first physics step and both crash before either is placed on its
// path. When the copy comes on, this moves it aside by the width of the two lanes; the placement puts
// both animals on their paths a moment later.
#include "platform/object/Component.h"

class OpponentStandAside final : public Component {
public:
  // Sideways, in the copy's own right direction.
  float distance = 4.0f;

  void OnActivate() override;
};
