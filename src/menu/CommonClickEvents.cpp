/*
 * Each handler plays its click first and then passes the press to the ad mediator; with no
 * mediator present the press ends there. Only Moregames and Rate ask Online beforehand, and an
 * offline press gets a message instead of reaching the mediator.
 */
#include "menu/CommonClickEvents.h"

#include "ads/AdScript.h"
#include "menu/MenuUi.h"
#include "platform/os/Device.h"

void CommonClickEvents::Moregames() {
  MenuUi::PlayClick("CommonClickEvents");
  if (!Online()) return MenuUi::SayWhy(GetEngine(), MenuUi::kNoConnection);
  if (auto* ads = AdScript::_instance.Get()) ads->ShowMoreGames();
}

// Any kind of connection counts, even one through which no server answers.
bool CommonClickEvents::Online() { return Device::InternetReachability() != NetworkReachability::NotReachable; }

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
  if (!Online()) return MenuUi::SayWhy(GetEngine(), MenuUi::kNoConnection);
  if (auto* ads = AdScript::_instance.Get()) ads->ShowRatePopup();
}
