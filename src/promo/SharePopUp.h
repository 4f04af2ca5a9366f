#pragma once
// The share prompt: sharing opens the share sheet and hides the prompt at once; declining shrinks it
// away as the rate prompt's close does.
#include "promo/PromptPopUp.h"

class SharePopUp : public PromptPopUp {
public:
  Ref<Text> shareDescription;

  void OnFirstFrame() override;

  void ShareYes();
  void ShareClose();
};
