#pragma once
// A development page with one button per mediator call worth trying by hand.
#include "platform/object/Component.h"

class AdsetupMenu : public Component {
public:
  void ShowNetworkAInterstial();
  void RequestNetworkAInterstial();
  void ShowNetworkBAd();
  void ShowNetworkBRewardedAd();
};
