// The simulated networks with the device offline: nothing loads, a load on its way when the device goes
// offline fails, and an ad loaded before is neither ready nor shown until the device is back online.
#include "platform/ads/AdsRig.h"

#include "platform/ads/NetworkAAdRequest.h"
#include "platform/os/Device.h"

namespace {

// Checks how the three simulated networks behave while Device reports no internet. Interstitials()
// puts each network's own calls behind the same load, ready and show, so the first two tests run
// one sequence of steps over all three networks. The third test uses the rewarded videos of
// NetworkB and NetworkC directly, since a refused show there has an error to report. Every pass
// builds its own AdsRig, so no ad or journal entry carries over from one network to the next.
const std::string kAppKey = "1a2b3c4d";
const std::string kAdUnit = "na-app-pub-4831209765514032/6102943857";

void SetOnline(bool online) {
  Device::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                         : NetworkReachability::NotReachable);
}

// Each network's interstitial as the mediator reaches it: load, ready, show.
struct Interstitial {
  const char* network;
  std::function<void(AdsRig&)> load;
  std::function<bool(AdsRig&)> ready;
  std::function<void(AdsRig&)> show;
};

// NetworkA's interstitial exists only once load has run, so its three functions share a holder:
// load fills the inner pointer, ready and show read it afterwards. Calling either of them before
// load would go through a null pointer. NetworkB has no load call of its own, as its placements
// start loading on Initialize.
std::vector<Interstitial> Interstitials() {
  auto networkA = std::make_shared<std::shared_ptr<NetworkAInterstitial>>();
  return {
      {"NetworkA",
       [networkA](AdsRig& rig) {
         // Initialize has to come first, because NetworkA fails a load asked of it before that.
         rig.networks.GetNetworkA().Initialize(nullptr);
         *networkA = rig.networks.GetNetworkA().CreateInterstitial(kAdUnit);
         (*networkA)->LoadAd(NetworkAAdRequest::Builder().Build());
       },
       [networkA](AdsRig&) { return (*networkA)->IsLoaded(); }, [networkA](AdsRig&) { (*networkA)->Show(); }},
      {"NetworkB", [](AdsRig& rig) { rig.networks.GetNetworkB().Initialize("3518274", false); },
       [](AdsRig& rig) { return rig.networks.GetNetworkB().IsReady("video"); },
       [](AdsRig& rig) { rig.networks.GetNetworkB().Show("video"); }},
      {"NetworkC",
       [](AdsRig& rig) {
         rig.networks.GetNetworkC().Init(kAppKey, {NetworkCAdUnit::interstitial});
         rig.networks.GetNetworkC().LoadInterstitial();
       },
       [](AdsRig& rig) { return rig.networks.GetNetworkC().IsInterstitialReady(); },
       [](AdsRig& rig) { rig.networks.GetNetworkC().ShowInterstitial(); }},
  };
}

TEST(AdNetworksOfflineTest, OfflineNoInterstitialLoadsAndALoadOnItsWayFails) {
  for (const bool offlineAtRequest : {true, false}) {
    for (const Interstitial& ad : Interstitials()) {
      SCOPED_TRACE(std::string(ad.network) + (offlineAtRequest ? ", offline when asked" : ", offline on its way"));
      AdsRig rig;
      SetOnline(!offlineAtRequest);
      ad.load(rig);
      // 0.25 s is 15 frames, half of the rig's 0.5 s latency, so in the second case the load is
      // still unanswered when the connection goes.
      rig.RunSeconds(0.25);
      SetOnline(false);
      // These 15 frames make up the 30 after which the load would have been answered online.
      rig.RunSeconds(0.25);
      EXPECT_FALSE(ad.ready(rig));
      SetOnline(true);
      // One frame online is enough to reveal a failed load coming back, and far too short for a
      // new 0.5 s load to finish.
      rig.RunFrames(1);
      EXPECT_FALSE(ad.ready(rig)) << "expected the load that failed offline not to be there once back online";
      EXPECT_FALSE(rig.networks.OnScreen());
    }
  }
}

TEST(AdNetworksOfflineTest, AnAdLoadedBeforeTheDeviceWentOfflineWaitsForTheConnection) {
  for (const Interstitial& ad : Interstitials()) {
    SCOPED_TRACE(ad.network);
    AdsRig rig;
    ad.load(rig);
    rig.RunSeconds(0.5);
    ASSERT_TRUE(ad.ready(rig));
    SetOnline(false);
    // No frame runs after the change, so readiness has to follow the connection at the moment it
    // is asked for.
    EXPECT_FALSE(ad.ready(rig));
    // The refused show must not use up the ad: the show further down succeeds without another
    // load.
    ad.show(rig);
    rig.RunFrames(2);
    EXPECT_FALSE(rig.networks.OnScreen()) << "expected no ad shown offline";
    SetOnline(true);
    EXPECT_TRUE(ad.ready(rig));
    ad.show(rig);
    rig.RunFrames(1);
    EXPECT_TRUE(rig.networks.OnScreen()) << "expected the kept ad shown once back online";
  }
}

TEST(AdNetworksOfflineTest, OfflineTheRewardedVideosAreNotAvailableAndAShowFailsForNoConnection) {
  AdsRig rig;
  AdsJournal& journal = rig.journal;
  NetworkC& networkC = rig.networks.GetNetworkC();
  networkC.onRewardedVideoAdShowFailed.Add(
      [&journal](const AdError& e) { journal.Record(std::to_string(e.code) + " " + e.message); });
  networkC.Init(kAppKey, {NetworkCAdUnit::rewardedVideo});
  rig.networks.GetNetworkB().Initialize("3518274", false);
  rig.RunSeconds(0.5);
  ASSERT_TRUE(networkC.IsRewardedVideoAvailable());
  SetOnline(false);
  EXPECT_FALSE(networkC.IsRewardedVideoAvailable());
  EXPECT_FALSE(rig.networks.GetNetworkB().IsReady("rewardedVideo"));
  networkC.ShowRewardedVideo();
  rig.RunFrames(2);
  EXPECT_FALSE(rig.networks.OnScreen());
  // The list must match exactly, so a second failure event, or a different code or message, fails
  // the test too.
  EXPECT_EQ(rig.Seen(), std::vector<std::string>{"503 No internet connection"}) << "got " << Listed(rig.Seen());
}

}  // namespace
