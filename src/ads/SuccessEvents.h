#pragma once
// The game's success-event dispatcher: where a completed rewarded video pays out. Within a race it
// resumes the crashed animal, but only while the resume-with-video request is still pending; a
// watch-and-earn video of the free-gift popup pays the mediator's video reward in coins. One video
// pays one reward, and a pending resume comes first.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SuccessEvents : public Component {
public:
  static inline Ref<SuccessEvents> instance;

  // Set when the gift popup asks for its video; cleared by the next reward, paid or not, by a
  // NetworkB rewarded video that ends skipped or failed, and when the popup closes.
  bool isGiftVideoClick = false;

  void OnCreate() override;

  void Video_SuccessEvent();

private:
  void PayGiftVideo();
};
