#pragma once
// Reminds the player to come back: each time the game goes to the background it withdraws what is
// pending and schedules five reminders over the next three days; coming back, by a resume or by a new
// start after the game was closed, withdraws them all.
#include "platform/object/Component.h"

#include <string>

class Notify : public Component {
public:
  std::string title;
  std::string pauseNotificationContent = "Tap to play your favourite game";

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
};
