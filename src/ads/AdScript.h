#pragma once
// The ad mediator of the boot scene, kept alive for the whole run: owns the boot and loading screens,
// the menu advertisement, the exit page, the prompts and popups, and the three ad networks. Every page
// reports its opening here (RunActions); interstitial ad slots pass two pacing gates and then one
// waterfall of sources; rewarded videos pay for the resume after a crash.
//
// Everything here runs on the main thread. The networks raise their events on their own thread; the
// mediator's handlers are reached through the main-thread dispatcher (see AdCallbackRelay).
//
// Where each group of members lives:
//   AdScript.cpp            lifecycle (creation, first frame, back key, pause), boot hand-over and menu
//                           advertisement, popups, toasts, reachability, the networks in use
//   AdScriptSettings.h/.cpp the settings of the game's settings file (the fields the mediator is made of)
//   AdScriptLinks.cpp       store links and sharing (rate, share, more games, sibling games)
//   AdScriptNetworks.cpp    the three networks: initialisation, test ids, requests, shows and every
//                           network event handler
//   AdScriptPacing.cpp      page events (RunActions), the pre-load at race start, the ad slot (ShowAd)
//                           and its two gates, the pause timer
//   AdScriptWaterfalls.cpp  the four interstitial waterfalls and the in-house advertisement's opening
//   AdScriptRewarded.cpp    the rewarded-video waterfalls and the reward (VideoSuccessEvent)
//   AdCallbackRelay.h/.cpp  how network events reach the mediator on the main thread
#include "ads/AdCallbackRelay.h"
#include "ads/AdScriptSettings.h"
#include "platform/ads/AdError.h"
#include "platform/ads/NetworkAInterstitial.h"
#include "platform/ads/NetworkAReward.h"
#include "platform/ads/NetworkBListener.h"
#include "platform/ads/NetworkCPlacement.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Sprite.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class Image;
class NetworkA;
class NetworkARewardedVideo;
class NetworkB;
class NetworkC;
class SceneObject;
class Text;
struct AdsetupValues;

class AdScript : public Component, public AdScriptSettings {
public:
  enum class myPage {
    menu = 0,
    upgrade = 1,
    levelSelection = 2,
    inGame = 3,
    levelComplete = 4,
    levelFail = 5,
    PrelevelFail = 6
  };

  // Process-wide.
  static inline Ref<AdScript> _instance;
  static inline bool isNetworkAInterstitialAdLoaded = false;
  static inline bool isNetworkCAdLoaded = false;
  static inline bool shownNetworkCAlterToNetworkB = false;

  // Settings; those of the settings file are the fields of AdScriptSettings.
  std::string networkBVideoAd = "video";
  std::string networkBRewardedVideoAd = "rewardedVideo";
  float menuAdDelay = 1.2f;
  int videoRewardCoins = 500;
  Ref<SceneObject> loadingPage;
  Ref<SceneObject> MenuAd;
  Ref<SceneObject> exitPopUp;
  Ref<SceneObject> ratePopup;
  Ref<SceneObject> sharePopup;
  Ref<SceneObject> moreGamesPopup;
  Ref<SceneObject> freeGiftPopUp;
  Ref<SceneObject> internalAdPopup;
  Ref<SceneObject> privacyPopup;
  Ref<Image> MenuAdImage;
  Ref<Image> ExitAdImage;
  Ref<Image> MoreGamesImg1;
  Ref<Image> MoreGamesImg2;
  std::shared_ptr<const Sprite> dummyMenuAd;
  std::shared_ptr<const Sprite> dummyExitAd;
  Ref<Text> debugTxt;

  // Working state.
  int AdtoAdDelay = 0;
  int networkATimer = 0;
  bool istimerShowAd = true;
  int showAdFrom_Index = 0;
  bool requestOnlyOneTime = false;
  bool networkARewardedAdRequested = false;
  bool isNetworkBInitialized = false;
  std::shared_ptr<NetworkAInterstitial> interstitial;
  NetworkARewardedVideo* rewardBasedVideo = nullptr;
  std::string gameLink;
  std::string gameName;

  // Lifecycle: creation, first frame, back key, pause.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnDestroyed() override;

  // Boot, popups, toasts.
  bool InternetRechability() const;
  void ShowToast(const std::string& str);
  void CheckMenuAd();
  void LoadNextScene();
  void ShowMenuAd();
  void OpenMenuScene();
  void CloseAllPopUps();
  void ShowRatePopup();
  void ShowSharePopup();
  void ShowFreeGiftPopUp();
  void StoredPrefsSet();

  // Store links and sharing.
  void RateApp();
  void Share();
  void ShowMoreGames();
  void SiblingGameOneLink();
  void SiblingGameTwoLink();

  // Networks.
  void InitNetworkCIds();
  void CheckTestIds();
  void InitializeRewardedAdEvents();
  void RequestInterstitialAds();
  void ShowNetworkAAdd();
  void DestroyNetworkA();
  void RequestRewardBasedVideo();
  void ShowNetworkARewardedAd();
  void ShowNetworkBAd();
  void ShowNetworkBRewardedAd();
  // Whether the watch-and-earn video (NetworkB's rewarded placement) would show now.
  bool IsGiftVideoReady();
  void LoadNetworkCAd();
  void ShowNetworkCAd();

  // NetworkA interstitial events.
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& message);
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication();
  void Interstitial_OnAdClosed();
  // NetworkA rewarded-video events.
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoRewarded(const NetworkAReward& reward);
  void HandleRewardBasedVideoClosed();
  void HandleRewardBasedVideoLeftApplication();
  // NetworkB's finish notification (its ready, error and started notifications are ignored).
  void OnNetworkBAdsDidFinish(const std::string& placementId, NetworkBShowResult showResult);
  // NetworkC events.
  void InterstitialAdReadyEvent();
  void InterstitialAdLoadFailedEvent(const AdError& error);
  void InterstitialAdShowSucceededEvent();
  void InterstitialAdShowFailedEvent(const AdError& error);
  void InterstitialAdClickedEvent();
  void InterstitialAdOpenedEvent();
  void InterstitialAdClosedEvent();
  void RewardedVideoAdOpenedEvent();
  void RewardedVideoAdClosedEvent();
  void RewardedVideoAvailabilityChangedEvent(bool available);
  void RewardedVideoAdStartedEvent();
  void RewardedVideoAdEndedEvent();
  void RewardedVideoAdRewardedEvent(const NetworkCPlacement& placement);
  void RewardedVideoAdShowFailedEvent(const AdError& error);
  void RewardedVideoAdClickedEvent(const NetworkCPlacement& placement);

  // Page events and pacing.
  void RunActions(myPage currentPage, int levelNo);
  void ShowAd();
  void ConvertToInt();
  void InitializeAllAds();
  Sequence Timer();

  // Interstitial waterfalls.
  void Priority_NetworkA();
  void Priority_NetworkB();
  void Priority_NetworkCAds();
  void Priority_InternalAds();
  Sequence ShowInternalAd(float _delay);

  // Rewarded videos.
  void ShowRewardedVideo();
  void Priority_NetworkA_Reward();
  void Priority_NetworkB_Reward();
  void Priority_NetworkC_Reward();
  void VideoSuccessEvent();

  // The networks the mediator calls: the engine's own unless others were given before the first use
  // (the tests' scripted networks).
  void UseNetworks(NetworkA& networkA, NetworkB& networkB, NetworkC& networkC);

  // The remote list's entry at `cursor`, or -1 when the list has none there or it is no whole number.
  static int EntryAt(const std::vector<float>& list, int cursor);

private:
  NetworkA& NetA();
  NetworkB& NetB();
  NetworkC& NetC();
  static const AdsetupValues& Remote();
  void BindNetworkCEvents();
  void BindInterstitialEvents(const std::shared_ptr<NetworkAInterstitial>& ad);
  bool NetworkAInterstitialReady() const;
  bool NetworkBReady();
  bool NetworkCReady();
  static bool InternalAdsOn();
  // The pre-load at race start for the source the next ad slot will ask.
  void PreloadNextSlot();
  void ShowNetworkARewardedVideoNow();
  void ShowNetworkCRewardedVideo();

  NetworkA* networkA_ = nullptr;
  NetworkB* networkB_ = nullptr;
  NetworkC* networkC_ = nullptr;
  AdCallbackRelay relay_;
  std::vector<SequenceId> timers_;
  // The NetworkA interstitials shown and not yet destroyed, oldest first: each show's delayed
  // DestroyNetworkA destroys the one it showed, never a newer one requested meanwhile.
  std::deque<std::shared_ptr<NetworkAInterstitial>> shownInterstitials_;
};
