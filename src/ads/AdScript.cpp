/*
 * Runs the advertising side of the boot scene: it sets up the popups, starts the ad networks and
 * leads on to the menu scene. OnCreate opens the relay before OnFirstFrame binds network events,
 * and OnDestroyed closes it. CheckMenuAd starts the way out: LoadNextScene opens the menu, and
 * ShowMenuAd follows after a delay. The networks are looked up on first use unless UseNetworks has
 * supplied them.
 */
#include "ads/AdScript.h"

#include "ads/ToastMessage.h"
#include "core/GameEnumsData.h"
#include "core/StoredDefaults.h"
#include "platform/ads/AdNetworks.h"
#include "platform/analytics/Analytics.h"
#include "platform/input/InputQueue.h"
#include "platform/object/Engine.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Device.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "promo/AdsetupValues.h"
#include "promo/PromoConfig.h"

#include <spdlog/spdlog.h>

namespace {
// Stored by the privacy prompt once it has been accepted.
const std::string kPrivacyFirstTime = "firstTime";
constexpr int kMenuSceneBuildIndex = 1;
// Seconds allowed for a menu picture that has not arrived when CheckMenuAd asks.
constexpr double kLateMenuAdPictureWait = 8.0;

// A reference whose object is gone is skipped, so callers need no check of their own.
void SetActive(const Ref<SceneObject>& panel, bool active) {
  if (auto* object = panel.Get()) object->SetActive(active);
}

bool HasPicture(const Ref<Image>& image) { return image && image->sprite != nullptr; }
}  // namespace

void AdScript::OnCreate() {
  _instance = this;
  relay_.Open(GetEngine().Dispatcher());
  // Comes before the two panels shown below: it also hides the loading page, and would undo that
  // if it ran later. The privacy popup is not among those it closes.
  CloseAllPopUps();
  if (Prefs::GetInt(kPrivacyFirstTime) != 1) SetActive(privacyPopup, true);
  gameLink = storeLinkPrefix + Device::PackageIdentifier();
  SetActive(loadingPage, true);
  Analytics::Initialize();
}

void AdScript::OnFirstFrame() {
  NetA().Initialize([] {});
  gameName = Device::ProductName();
  StoredPrefsSet();
  BindNetworkCEvents();
  InitNetworkCIds();
  istimerShowAd = true;
  networkATimer = AdtoAdDelay;
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "AdscriptScene", "GameOpened");
}

void AdScript::OnFrame() {
  if (!InputQueue::Of(GetEngine()).KeyPressedThisFrame(InputKey::Back)) return;
  // The back key opens the exit popup only if the remote values allow the menu advertisement and
  // the device is online; otherwise the press does nothing here.
  if (!Remote().ShowsMenuAd() || !InternetRechability()) return;
  SetActive(exitPopUp, true);
  if (auto* image = ExitAdImage.Get(); image != nullptr && image->sprite == nullptr) image->sprite = dummyExitAd;
}

void AdScript::OnAppPause(bool paused) {
  spdlog::info("Application {}", paused ? "paused" : "resumed");
  NetC().OnApplicationPause(paused);
}

void AdScript::OnDestroyed() { relay_.Close(); }

bool AdScript::InternetRechability() const {
  return Device::InternetReachability() != NetworkReachability::NotReachable;
}

void AdScript::ShowToast(const std::string& str) {
  if (auto* toast = ToastMessage::instance.Get()) {
    toast->showToastOnUiThread(str);
  } else {
    spdlog::warn("No toast facility for \"{}\"", str);
  }
}

// Moves on at once if the picture is there, otherwise after 8 s whether or not it has come by
// then. In the late case the advertisement appears 8 s plus menuAdDelay after this call.
void AdScript::CheckMenuAd() {
  if (HasPicture(MenuAdImage)) {
    LoadNextScene();
  } else {
    spdlog::info("Menu advertisement picture not there yet: waiting {} s", kLateMenuAdPictureWait);
    CallLater(&AdScript::LoadNextScene, kLateMenuAdPictureWait);
  }
}

void AdScript::LoadNextScene() {
  OpenMenuScene();
  // Queued on this component after the menu scene is asked for, so the component has to live
  // through the scene change for the advertisement to appear.
  CallLater(&AdScript::ShowMenuAd, menuAdDelay);
}

void AdScript::ShowMenuAd() {
  // If the picture still hasn't come, the dummy one is shown, so the panel does not open empty.
  if (auto* image = MenuAdImage.Get(); image != nullptr && image->sprite == nullptr) image->sprite = dummyMenuAd;
  SetActive(MenuAd, true);
}

void AdScript::OpenMenuScene() {
  SetActive(loadingPage, false);
  GetEngine().LoadScene(kMenuSceneBuildIndex);
}

void AdScript::CloseAllPopUps() {
  for (const Ref<SceneObject>* panel :
       {&loadingPage, &exitPopUp, &MenuAd, &ratePopup, &sharePopup, &freeGiftPopUp, &moreGamesPopup, &internalAdPopup})
    SetActive(*panel, false);
}

void AdScript::ShowRatePopup() {
  // Asks only players who haven't rated yet, and only when online.
  if (GameEnumsData::isRadeDone() != 1 && InternetRechability()) SetActive(ratePopup, true);
}

void AdScript::ShowSharePopup() {
  if (GameEnumsData::isShareDone() != 1 && InternetRechability()) SetActive(sharePopup, true);
}

void AdScript::ShowFreeGiftPopUp() { SetActive(freeGiftPopUp, true); }

void AdScript::StoredPrefsSet() { SetBootGiftDefaults(); }

// Call this before the first use of a network: OnFirstFrame already uses one, and a network used
// earlier would not have been this one. The pointers are borrowed, so the networks must outlive
// this component.
void AdScript::UseNetworks(NetworkA& networkA, NetworkB& networkB, NetworkC& networkC) {
  networkA_ = &networkA;
  networkB_ = &networkB;
  networkC_ = &networkC;
}

// Looked up once and then kept; a network given through UseNetworks is returned without asking the
// engine.
NetworkA& AdScript::NetA() {
  if (networkA_ == nullptr) networkA_ = &AdNetworks::Of(GetEngine()).GetNetworkA();
  return *networkA_;
}

NetworkB& AdScript::NetB() {
  if (networkB_ == nullptr) networkB_ = &AdNetworks::Of(GetEngine()).GetNetworkB();
  return *networkB_;
}

NetworkC& AdScript::NetC() {
  if (networkC_ == nullptr) networkC_ = &AdNetworks::Of(GetEngine()).GetNetworkC();
  return *networkC_;
}

const AdsetupValues& AdScript::Remote() { return PromoConfig::Values(); }

// Gives -1 both for a cursor outside the list and for an entry that WholeEntry turns down, so
// callers can't tell the two apart. With two entries, cursors -1 and 2 give -1; an empty list
// gives it for every cursor.
int AdScript::EntryAt(const std::vector<float>& list, int cursor) {
  if (cursor < 0 || cursor >= static_cast<int>(list.size())) return -1;
  return AdsetupValues::WholeEntry(list[static_cast<std::size_t>(cursor)]).value_or(-1);
}
