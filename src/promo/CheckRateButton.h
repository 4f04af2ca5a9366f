#pragma once
// On a page's rate button: once the game has been rated the button hides itself whenever its page
// opens.
#include "platform/object/Component.h"

class CheckRateButton : public Component {
public:
  void OnActivate() override;
};
