#pragma once
// Button handlers the menu scene's pages share, leading out of the menus: the maker's other games,
// the two sibling games' store pages and the rate prompt, all offered by the ad mediator. More Games
// and Rate Us need the network: offline they say so.
#include "platform/object/Component.h"

class CommonClickEvents : public Component {
public:
  void Moregames();
  void Rate();
  void SiblingGameOne();
  void SiblingGameTwo();

private:
  static bool Online();
};
