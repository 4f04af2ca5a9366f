#pragma once
// The game's success-event dispatcher: where a completed rewarded video pays out. Within a race it
// resumes the crashed animal, but only while the resume-with-video request is still pending.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class SuccessEvents : public Component {
public:
  static inline Ref<SuccessEvents> instance;

  void OnCreate() override;

  void Video_SuccessEvent();
};
