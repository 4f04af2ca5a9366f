#pragma once
// The rate prompt: a row of star controls asks for a rating first. Four stars or more offer the store
// page, fewer only let the player continue. The controls keep what the last star choice made of them
// from one showing to the next; the marks start hidden at every showing.
#include "promo/PromptPopUp.h"

#include <vector>

class RatePopUp : public PromptPopUp {
public:
  // The lowest rating that leads to the store page.
  static constexpr int kStoreRatingFrom = 4;

  Ref<Text> rateDescription;
  // One mark per star control, in order: star control n shows marks 1 to n.
  std::vector<Ref<SceneObject>> stars;
  Ref<SceneObject> tapToContinueBtn;
  Ref<SceneObject> rateBtn;

  void OnActivate() override;
  void OnFirstFrame() override;

  void StarClicked(int index);
  // The store page, then the close.
  void RateYes();
  void RateClose();
};
