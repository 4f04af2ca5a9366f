/*
 * Runs the in-house advertisement popup: activation picks a picture, by the remote order or by the
 * local draw, and then starts the opening tweens. Both ways end in Display and leave the shown
 * index in a field, which AdClick reads later to build the store link. The static internalAdIndex
 * and the cursor in GameEnumsData outlast a single opening, so each opening carries on from the
 * one before. OnCreate has to run before the first OnActivate, as it records the scales the tweens
 * grow to.
 */
#include "ads/InternalAdHandler.h"

#include "ads/PackageId.h"
#include "core/GameEnumsData.h"
#include "platform/analytics/Analytics.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Device.h"
#include "platform/os/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "promo/ZorvoXMLReader.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kCloseButtonAfter = 2.0f;
constexpr float kBackgroundFadeSeconds = 1.0f;

// Without a reader the popup falls back to the local draw.
bool RemoteOrder() {
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  return reader != nullptr && reader->InternalAdsShowFromXML != 0;
}
}  // namespace

InternalAdHandler* InternalAdHandler::Instance() {
  if (!instance) {
    if (Engine* engine = Engine::Current()) instance = engine->FindObjectOfType<InternalAdHandler>();
  }
  return instance.Get();
}

void InternalAdHandler::OnCreate() {
  instance = this;
  // Taken before any tween runs; read later, the scale could be the zero or a halfway value of an
  // opening.
  popupScale_ = Object().LocalScale();
  if (auto* close = closeBtn.Get()) closeScale_ = close->LocalScale();
}

void InternalAdHandler::OnActivate() {
  if (RemoteOrder())
    ShowInternalAdFromXml();
  else
    ShowInternalAd();
  Tweens& tweens = Tweens::Of(GetEngine());
  Image* background = bg ? bg->GetComponent<Image>() : nullptr;
  if (background) tweens.Fade(*background, 0.0f, 0.0f).SetUnscaled();
  tweens.Scale(Object(), popupScale_, kGrowSeconds).From(glm::vec3(0.0f)).SetEase(Ease::OutBack);
  if (auto* close = closeBtn.Get()) {
    // The tween waits two seconds, so the button is set to zero now to stay hidden until then; it
    // is full size at 2.5 seconds.
    close->SetLocalScale(glm::vec3(0.0f));
    tweens.Scale(*close, closeScale_, kGrowSeconds)
        .From(glm::vec3(0.0f))
        .SetDelay(kCloseButtonAfter)
        .SetEase(Ease::OutBack);
  }
  if (background) tweens.Fade(*background, 1.0f, kBackgroundFadeSeconds).SetUnscaled();
}

void InternalAdHandler::ShowInternalAd() {
  const int n = Count();
  spdlog::info("Internal ad: {} shown of {}", showIndexList.size(), n);
  // Also guards the remainder by n below.
  if (n == 0) return;
  // A list shorter than n leaves at least one index free, so the redraw loop can end. A full list
  // could hold every index and keep it drawing forever.
  if (static_cast<int>(showIndexList.size()) >= n) showIndexList.clear();
  while (std::find(showIndexList.begin(), showIndexList.end(), internalAdIndex) != showIndexList.end())
    internalAdIndex = Random::Range(0, n);
  spdlog::info("Internal ad index {}", internalAdIndex);
  // The game does not advertise itself: with four pictures and its own at 3, picture 0 is shown.
  // The default of -1 matches no picture.
  if (internalAdIndex == currentGameIndex) {
    internalAdIndex = (internalAdIndex + 1) % n;
    spdlog::info("Internal ad: this game's own picture, showing {} instead", internalAdIndex);
  }
  Display(internalAdIndex);
  showIndexList.push_back(internalAdIndex);
}

void InternalAdHandler::ShowInternalAdFromXml() {
  const int n = Count();
  const ZorvoXMLReader* reader = ZorvoXMLReader::mee.Get();
  const std::vector<int> none;
  // The local empty list gives the reference something to bind to when there is no reader, so the
  // order is never copied.
  const std::vector<int>& order = reader ? reader->internalAdsOrderData : none;
  const int cursor = GameEnumsData::internalAdsOrder;
  const bool hasEntry = cursor >= 0 && cursor < static_cast<int>(order.size());
  currentXmlIndex = hasEntry ? order[static_cast<std::size_t>(cursor)] : -1;
  spdlog::info("Internal ad from the remote order: {}", currentXmlIndex);
  // The entry needs both a picture and a caption, so it is checked against both lists.
  const bool valid = hasEntry && currentXmlIndex >= 0 && currentXmlIndex < n &&
                     currentXmlIndex < static_cast<int>(motivationsTextStr.size());
  if (valid) {
    Display(currentXmlIndex);
  } else if (n > 0) {
    spdlog::warn("Internal ad: the remote order has no picture at position {}; showing {} in turn", cursor,
                 internalAdIndex);
    // Stored as the current index so that a tap opens the game actually shown; internalAdIndex
    // moves on right after.
    currentXmlIndex = internalAdIndex;
    Display(currentXmlIndex);
    if (++internalAdIndex >= n) internalAdIndex = 0;
  }
  // The cursor advances even when its entry was unusable, so one bad entry does not hold up the
  // rest.
  if (++GameEnumsData::internalAdsOrder > n) GameEnumsData::internalAdsOrder = 0;
}

// The index must be a valid picture index, which both callers see to. Only the caption is checked
// here, and a missing one leaves the old text.
void InternalAdHandler::Display(int index) {
  const auto at = static_cast<std::size_t>(index);
  if (auto* picture = internalAd.Get()) picture->sprite = internalAdSprites[at];
  if (auto* caption = motivationalText.Get(); caption != nullptr && at < motivationsTextStr.size())
    caption->text = motivationsTextStr[at];
}

void InternalAdHandler::AdClick() {
  const int index = RemoteOrder() ? currentXmlIndex : internalAdIndex;
  // Reported before the link is looked up, so a tap counts even when there is no store page to
  // open.
  Analytics::NewProgressionEvent(ProgressionStatus::Complete, "My_InternalAdClicked" + std::to_string(index));
  const std::string link = StoreLink(index);
  if (!link.empty()) Device::OpenURL(link);
}

std::string InternalAdHandler::StoreLink(int index) const {
  // Picture 1 promotes PackageId 12, so its link is storeLinkPrefix plus packageNames[12]; picture
  // 11 takes entry 16 with the second prefix.
  const std::optional<PackageId> promoted = PromotedPackage(index);
  if (!promoted) return {};
  const auto package = static_cast<std::size_t>(*promoted);
  if (package >= packageNames.size()) {
    spdlog::warn("Internal ad {}: no package name set for entry {}", index, package);
    return {};
  }
  return (index == kSecondPublisherAdIndex ? secondStoreLinkPrefix : storeLinkPrefix) + packageNames[package];
}

// Deactivating is enough: the next activation runs OnActivate again and picks a new picture.
void InternalAdHandler::CloseAd() { Object().SetActive(false); }
