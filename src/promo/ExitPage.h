#pragma once
// The exit page of the mediator's persistent UI, opened by the back key: while it is shown the game's
// time stands still (its own buttons still answer). It offers to quit, to stay, to rate the game, the
// maker's other games and the exit advertisement; only quitting and staying close it.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class ExitPage : public Component {
public:
  static inline Ref<ExitPage> instance;

  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Yes();
  void No();
  void RateUs();
  void MoreGamesLink();
  void ExitGameLink();

private:
  // The time scale the page found when it opened (0 over the race's pause page), given back when it closes.
  float resumeScale_ = 1.0f;
};
