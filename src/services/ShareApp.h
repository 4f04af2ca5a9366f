#pragma once
// Builds the request that shares the game: a line of text with the game's store link, handed to the
// device's share sheet. Sits on the mediator's persistent objects, so sharing works from every scene.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

class ShareApp : public Component {
public:
  static inline Ref<ShareApp> instance;
  static constexpr const char* kShareSentence = "  -PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK : ";

  void OnFirstFrame() override;

  void shareMe();
};
