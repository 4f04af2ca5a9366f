#pragma once
// Button handlers the menu scene's pages share, leading out of the menus: the maker's other games
// and the rate prompt, both offered by the ad mediator.
#include "platform/object/Component.h"

class CommonClickEvents : public Component {
public:
  void Moregames();
  void Rate();
};
