/*
 * Passes button presses on to the ad mediator, playing the click first. The mediator is looked up
 * at each press, and without one the click is all that happens.
 */
#include "menu/CommonClickEvents.h"

#include "ads/AdScript.h"
#include "menu/MenuUi.h"

void CommonClickEvents::Moregames() {
  MenuUi::PlayClick("CommonClickEvents");
  if (auto* ads = AdScript::_instance.Get()) ads->ShowMoreGames();
}

void CommonClickEvents::SiblingGameOne() {
  MenuUi::PlayClick("CommonClickEvents");
  if (auto* ads = AdScript::_instance.Get()) ads->SiblingGameOneLink();
}

void CommonClickEvents::SiblingGameTwo() {
  MenuUi::PlayClick("CommonClickEvents");
  if (auto* ads = AdScript::_instance.Get()) ads->SiblingGameTwoLink();
}

void CommonClickEvents::Rate() {
  MenuUi::PlayClick("CommonClickEvents");
  if (auto* ads = AdScript::_instance.Get()) ads->ShowRatePopup();
}
