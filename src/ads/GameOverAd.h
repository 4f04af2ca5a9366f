#pragma once
// A fixed promotion link for a control: opens one promoted game's store page and reports the tap
// with the scene it happened in.
#include "platform/object/Component.h"

#include <string>

class GameOverAd : public Component {
public:
  // The promoted game's store page (a setting).
  std::string link;

  void GameOverAdLink();
};
