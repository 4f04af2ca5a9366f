#pragma once
// The free-gift popup of the ad mediator: one-time coin gifts for liking the maker's social-network
// page, subscribing to the maker's video channel and sharing the game, and a watch-and-earn rewarded
// video. A taken gift is remembered in its stored flag and shows as done: its button no longer works
// and its first child, the done marker, shows. Every button of the popup calls `Gifts` with its name.
//
// The sliding panel rests below the screen where the layout put it; each time the popup opens it
// slides up into view.
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <string>

class Button;
class SceneObject;
class Text;

class GiftHandler : public Component {
public:
  static inline Ref<GiftHandler> _instance;

  Ref<SceneObject> popup;
  // Child 0 of each is its done marker.
  Ref<Button> fbLike;
  Ref<Button> share;
  Ref<Button> Subscribe;
  int fbLikeCoins = 1000;
  int fbShareCoins = 1000;
  int subscribeCoins = 1000;
  Ref<Text> likeText;
  Ref<Text> shareText;
  Ref<Text> subscribeText;
  Ref<Text> videoText;

  static constexpr float kSlideInSeconds = 0.3f;

  void Gifts(const std::string& name);
  void CheckClicks();
  void AdCoins(int adcoins);
  void OpenGiftPopUp();

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

private:
  // The panel's local y as the layout left it: below the screen, where every opening starts it.
  float hiddenY_ = 0.0f;
};
