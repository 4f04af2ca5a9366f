#pragma once
// The privacy prompt of the mediator's persistent UI: shown at every start until accepted once; it can
// only be accepted or answered by quitting.
#include "platform/object/Component.h"

#include <string>

class PrivacyPolicy : public Component {
public:
  // 1 once the prompt has been accepted; a missing key reads 0.
  static int firstTime();
  static void firstTime(int value);

  // Accept: hide the prompt for good.
  void CloseMe();
  // Quit the game from the prompt.
  void CloseApp();
};
