/*
 * Pays the popup's one-time gifts and starts its video: a button's name enters Gifts, which picks
 * the branch, and social gifts send their coins through AdCoins to the store. CheckClicks reads
 * the stored flags back, at the first frame and after each social gift, to mark the taken ones.
 * The video branch adds no coins itself; it leaves a mark in SuccessEvents, which closing the
 * popup drops.
 */
#include "menu/GiftHandler.h"

#include "ads/AdScript.h"
#include "ads/SuccessEvents.h"
#include "core/GameEnumsData.h"
#include "menu/MenuUi.h"
#include "menu/Store.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"
#include "platform/store/Prefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <spdlog/spdlog.h>

#include <utility>

namespace {
// Compared exactly: the first-run "false", or any other text, leaves the gift on offer.
const std::string kTaken = "true";

// Action "Like" with 1000 coins gives "Like and Earn 1000 Coins."
void WriteLabel(const Ref<Text>& label, const std::string& action, int coins) {
  if (Text* text = label.Get()) text->text = action + " and Earn " + std::to_string(coins) + " Coins.";
}

void ShowTaken(const Ref<Button>& gift) {
  Button* button = gift.Get();
  if (button == nullptr) return;
  button->interactable = false;
  if (SceneObject* done = button->Object().Child(0)) done->SetActive(true);
}

// Taking a pointer to member delays reading the link until a mediator is known to exist.
void OpenLink(const std::string AdScript::*link) {
  if (const AdScript* ads = AdScript::_instance.Get()) {
    Device::OpenURL(ads->*link);
  } else {
    spdlog::warn("No mediator with the gift's link");
  }
}

void SetGiftVideoAsked(bool asked) {
  if (auto* events = SuccessEvents::instance.Get()) events->isGiftVideoClick = asked;
}
}  // namespace

// Must read the height before the first slide moves the panel, or later openings would start from
// the wrong place.
void GiftHandler::OnCreate() {
  if (const SceneObject* panel = popup.Get()) hiddenY_ = panel->LocalPosition().y;
}

void GiftHandler::OnActivate() {
  if (SceneObject* panel = popup.Get()) {
    glm::vec3 position = panel->LocalPosition();
    // The last opening left the panel at y 0; without this reset the slide would run from 0 to 0
    // and show no motion.
    position.y = hiddenY_;
    panel->SetLocalPosition(position);
  }
  OpenGiftPopUp();
}

void GiftHandler::OnFirstFrame() {
  _instance = this;
  CheckClicks();
  WriteLabel(likeText, "Like", fbLikeCoins);
  WriteLabel(shareText, "Share", fbShareCoins);
  WriteLabel(subscribeText, "Subscribe", subscribeCoins);
  if (const AdScript* ads = AdScript::_instance.Get()) {
    WriteLabel(videoText, "Watch", ads->videoRewardCoins);
  } else {
    spdlog::warn("No mediator: the video gift's label names no coins");
  }
}

// A video asked for from the popup and not paid by the time it closes was skipped or never shown.
void GiftHandler::OnDeactivate() { SetGiftVideoAsked(false); }

// Names match exactly, case included; an unknown name does nothing.
void GiftHandler::Gifts(const std::string& name) {
  // A social gift's flag and its coins are stored as one: a kill in between would use the gift up unpaid.
  if (name == "Like") {
    OpenLink(&AdScript::socialPageLink);
    const Prefs::Transaction gift;
    Prefs::SetString(GameEnumsData::isFbLike, kTaken);
    AdCoins(fbLikeCoins);
    CheckClicks();
  } else if (name == "Subscribe") {
    OpenLink(&AdScript::videoChannelLink);
    const Prefs::Transaction gift;
    Prefs::SetString(GameEnumsData::isSubscribe, kTaken);
    CheckClicks();
    AdCoins(subscribeCoins);
  } else if (name == "Share") {
    const Prefs::Transaction gift;
    Prefs::SetString(GameEnumsData::isShare, kTaken);
    AdCoins(fbShareCoins);
    CheckClicks();
  } else if (name == "ShareMenu") {
    if (auto* ads = AdScript::_instance.Get()) ads->Share();
  } else if (name == "WatchVideo") {
    if (auto* ads = AdScript::_instance.Get()) {
      const bool ready = ads->IsGiftVideoReady();
      // Marked before the show call, so a reward arriving during that call already finds the
      // request.
      SetGiftVideoAsked(true);
      ads->ShowNetworkBRewardedAd();
      if (!ready) MenuUi::SayWhy(GetEngine(), "No video right now, try again soon");
    }
  } else if (name == "FreeGiftBtn") {
    OpenGiftPopUp();
  } else if (name == "CloseBtn") {
    // Switching the object off also leads to OnDeactivate, which clears the video mark.
    Object().SetActive(false);
  }
}

void GiftHandler::CheckClicks() {
  const std::pair<const std::string*, const Ref<Button>*> gifts[] = {{&GameEnumsData::isFbLike, &fbLike},
                                                                     {&GameEnumsData::isShare, &share},
                                                                     {&GameEnumsData::isSubscribe, &Subscribe}};
  for (const auto& [flag, button] : gifts)
    if (Prefs::GetString(*flag) == kTaken) ShowTaken(*button);
}

void GiftHandler::AdCoins(int adcoins) { Store::AddCoins(adcoins); }

void GiftHandler::OpenGiftPopUp() {
  SceneObject* panel = popup.Get();
  if (panel == nullptr) return;
  // Only x and z stay as they are; the target y of 0 is local to the panel's parent.
  Tweens& tweens = Tweens::Of(GetEngine());
  // A slide still running from an earlier opening would fight this one.
  tweens.Kill(*panel);
  // UI motion: it slides in also over a game frozen at time scale 0.
  tweens.MoveLocalY(*panel, 0.0f, kSlideInSeconds).SetEase(Ease::Linear).SetUnscaled();
}
