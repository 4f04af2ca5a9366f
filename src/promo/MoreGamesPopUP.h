#pragma once
// The more-games pop-up of the mediator's persistent UI: two pictures of the maker's games, each
// opening its link (the pop-up stays open), and a close button. It springs in from nothing whenever
// it is shown.
#include "platform/object/Component.h"

#include <string>

class MoreGamesPopUP : public Component {
public:
  void OnActivate() override;
  void OnDeactivate() override;

  // The buttons pass their object names: "MoreGamesBtn1", "MoreGamesBtn2", "CloseBtn".
  void OnButtonClick(const std::string& BtnName);
  void CloseMoreGamesPopup();
};
