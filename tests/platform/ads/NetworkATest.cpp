// The simulated NetworkA: interstitial and rewarded-video loads, shows and the viewer's actions.
#include "platform/ads/AdsRig.h"

#include "platform/ads/NetworkA.h"

#include <atomic>

namespace {

// Takes the simulated NetworkA through loading, showing and closing in stepped frames, and
// compares the events its handlers record with exact lists. Journal() is called before the load so
// that no event is missed. Handlers run on the callback thread, so tests read the journal through
// Seen(), which first waits for the callbacks raised so far, while IsLoaded() and OnScreen() are
// asked directly between frames. Cases that change settings build a new AdsRig each time, so
// nothing is left over from the case before.
const std::string kAdUnit = "na-app-pub-1234567890123456/0987654321";

// The handlers keep a reference to the journal, so it has to outlive every callback of the ad.
// Both overloads use the same words for the same events, which lets the expected lists of the two
// ad kinds be compared.
void Journal(NetworkAInterstitial& ad, AdsJournal& journal) {
  ad.onAdLoaded.Add([&journal] { journal.Record("loaded"); });
  ad.onAdFailedToLoad.Add([&journal](const std::string& message) { journal.Record("failed: " + message); });
  ad.onAdOpening.Add([&journal] { journal.Record("opening"); });
  ad.onAdClosed.Add([&journal] { journal.Record("closed"); });
  ad.onAdLeavingApplication.Add([&journal] { journal.Record("leavingApplication"); });
}

void Journal(NetworkARewardedVideo& video, AdsJournal& journal) {
  video.onAdLoaded.Add([&journal] { journal.Record("loaded"); });
  video.onAdFailedToLoad.Add([&journal](const std::string& message) { journal.Record("failed: " + message); });
  video.onAdOpening.Add([&journal] { journal.Record("opening"); });
  video.onAdStarted.Add([&journal] { journal.Record("started"); });
  video.onAdRewarded.Add([&journal](const NetworkAReward& reward) {
    // std::to_string writes a floating-point amount with six decimals, so a reward of 1 is
    // recorded as "rewarded Reward 1.000000".
    journal.Record("rewarded " + reward.type + " " + std::to_string(reward.amount));
  });
  video.onAdClosed.Add([&journal] { journal.Record("closed"); });
  video.onAdLeavingApplication.Add([&journal] { journal.Record("leavingApplication"); });
}

NetworkAAdRequest EmptyRequest() { return NetworkAAdRequest::Builder().Build(); }

// A good id is "na-app-pub-", 16 digits, a slash and 10 digits. The bad ones each break one part:
// 15 digits, a hyphen for the slash, another prefix, a letter at the end. The one with 17 and 9
// digits has the right length overall, so each number has to be counted by itself.
TEST(NetworkATest, AdUnitIdsHaveThePublisherPrefixAndBothNumbers) {
  EXPECT_TRUE(NetworkA::IsAdUnitId(kAdUnit));
  EXPECT_TRUE(NetworkA::IsAdUnitId(NetworkA::kTestInterstitialAdUnitId));
  EXPECT_TRUE(NetworkA::IsAdUnitId(NetworkA::kTestRewardedAdUnitId));
  for (const char* bad : {"", "na-app-pub-123456789012345/0987654321", "na-app-pub-1234567890123456-0987654321",
                          "xx-app-pub-1234567890123456/0987654321", "na-app-pub-12345678901234567/987654321",
                          "na-app-pub-1234567890123456/098765432a"})
    EXPECT_FALSE(NetworkA::IsAdUnitId(bad)) << "expected '" << bad << "' to be refused";
}

// Every outcome raises exactly one event, and the failures carry their reason as text. A bad id
// and a missing Initialize are answered through the same failed event, not by an exception or by
// silence.
TEST(NetworkATest, AnInterstitialLoadEndsAsTheNetworkIsSet) {
  struct Case {
    const char* what;
    const char* key;
    const char* value;
    std::string adUnit;
    bool initialise;
    bool loaded;
    std::string event;
  } cases[] = {
      {"fill", "fill", "1", kAdUnit, true, true, "loaded"},
      {"test ad unit", "fill", "1", std::string(NetworkA::kTestInterstitialAdUnitId), true, true, "loaded"},
      {"no fill", "fill", "0", kAdUnit, true, false, "failed: No fill"},
      {"failure", "fail", "500:Server error", kAdUnit, true, false, "failed: Server error"},
      {"failure without text", "fail", "503", kAdUnit, true, false, "failed: Load failed"},
      {"bad id", "fill", "1", "na-app-pub-12/34", true, false, "failed: Invalid ad-unit id 'na-app-pub-12/34'"},
      {"not initialised", "fill", "1", kAdUnit, false, false, "failed: The network is not initialised"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AdsRig rig;
    // Set before the load is asked for, so the request meets the network as the case describes it.
    rig.Set(AdNetworkId::NetworkA, c.key, c.value);
    NetworkA& network = rig.networks.GetNetworkA();
    if (c.initialise) network.Initialize(nullptr);
    auto interstitial = network.CreateInterstitial(c.adUnit);
    Journal(*interstitial, rig.journal);
    interstitial->LoadAd(EmptyRequest());
    // 30 frames, the rig's whole latency; refusals must have been answered by then just as a fill
    // is.
    rig.RunSeconds(0.5);
    EXPECT_EQ(interstitial->IsLoaded(), c.loaded);
    EXPECT_EQ(rig.Seen(), std::vector<std::string>{c.event})
        << "expected [" << c.event << "], got " << Listed(rig.Seen());
  }
}

// At 60 frames a second a latency of 0.5 s is 30 frames and 2 s is 120. A latency of 0 would come
// to 0 frames, but nothing is answered until a frame runs, so it counts as 1.
TEST(NetworkATest, ALoadIsAnsweredAfterItsLatencyAndItsHandlersWorkReachesTheNextFrame) {
  for (const double latency : {0.0, 0.5, 2.0}) {
    SCOPED_TRACE("latency " + std::to_string(latency));
    AdsRig rig;
    rig.Set(AdNetworkId::NetworkA, "latency", std::to_string(latency));
    NetworkA& network = rig.networks.GetNetworkA();
    network.Initialize(nullptr);
    auto interstitial = network.CreateInterstitial(kAdUnit);
    bool handled = false;
    // The handler itself only posts. The flag is set by the posted work, so it tells when the
    // engine dispatched that work, not when the callback ran.
    interstitial->onAdLoaded.Add([&rig, &handled] { rig.engine.Dispatcher().Post([&handled] { handled = true; }); });
    interstitial->LoadAd(EmptyRequest());
    // The first frame already passes a latency of 0.
    const int frames = std::max(1, static_cast<int>(latency * 60 + 0.5));

    // For a latency of 0 this runs no frame at all, and the check below is made straight after
    // LoadAd.
    rig.RunFrames(frames - 1);
    rig.networks.WaitForCallbacks();
    EXPECT_FALSE(interstitial->IsLoaded()) << "expected no answer one frame before the latency is over";
    rig.RunFrames(1);
    EXPECT_TRUE(interstitial->IsLoaded()) << "expected the ad loaded in the frame that reaches the latency";
    EXPECT_FALSE(handled) << "expected the handler's work to wait for the next frame's dispatch";
    // There is no WaitForCallbacks before this frame, so the check holds only if the handler's
    // post is already queued when the frame dispatches.
    rig.RunFrames(1);
    EXPECT_TRUE(handled) << "expected the handler's work run in the frame after the load";
  }
}

TEST(NetworkATest, ASecondLoadWhileOneIsUnderWayMakesNoSecondRequest) {
  AdsRig rig;
  NetworkA& network = rig.networks.GetNetworkA();
  network.Initialize(nullptr);
  auto interstitial = network.CreateInterstitial(kAdUnit);
  Journal(*interstitial, rig.journal);
  interstitial->LoadAd(EmptyRequest());
  rig.RunSeconds(0.25);
  interstitial->LoadAd(EmptyRequest());
  // A second request made at 0.25 s would be answered at 0.75 s; running on to 2.25 s leaves ample
  // room for a second "loaded" to show itself.
  rig.RunSeconds(2);
  EXPECT_EQ(rig.Seen(), std::vector<std::string>{"loaded"}) << "got " << Listed(rig.Seen());
}

// With the rig's 1 s wait, watch, skip and click keep the ad up for 60 frames, while close ends it
// in the first frame after the show. For an interstitial, watching and skipping give the same
// events; only a click adds one, before the ad closes.
TEST(NetworkATest, TheInterstitialCoversTheScreenUntilTheViewerActs) {
  struct Case {
    const char* action;
    int framesOnScreen;  // after the show
    std::vector<std::string> events;
  } cases[] = {
      {"watch", 60, {"loaded", "opening", "closed"}},
      {"skip", 60, {"loaded", "opening", "closed"}},
      {"close", 1, {"loaded", "opening", "closed"}},
      {"click", 60, {"loaded", "opening", "leavingApplication", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    AdsRig rig;
    rig.Set(AdNetworkId::NetworkA, "viewer", c.action);
    NetworkA& network = rig.networks.GetNetworkA();
    network.Initialize(nullptr);
    auto interstitial = network.CreateInterstitial(kAdUnit);
    Journal(*interstitial, rig.journal);
    interstitial->LoadAd(EmptyRequest());
    rig.RunSeconds(0.5);
    interstitial->Show();
    // Showing uses up the load at once, before any frame has run.
    EXPECT_FALSE(interstitial->IsLoaded()) << "expected a shown interstitial to be no longer loaded";

    ASSERT_TRUE(rig.networks.OnScreen().has_value()) << "expected the ad on screen as soon as it is shown";
    // Stops one frame short of the end: 59 frames for watch, none for close. The single frame
    // further down must then take the ad away, which pins the moment to the frame.
    rig.RunFrames(c.framesOnScreen - 1);
    const auto covering = rig.networks.OnScreen();
    ASSERT_TRUE(covering.has_value()) << "expected the ad on screen until the viewer acts";
    EXPECT_EQ(covering->network, "NetworkA");
    EXPECT_EQ(covering->kind, AdKind::interstitial);
    rig.RunFrames(1);
    EXPECT_FALSE(rig.networks.OnScreen().has_value()) << "expected the overlay gone once the viewer acted";
    EXPECT_EQ(rig.Seen(), c.events) << "got " << Listed(rig.Seen());
  }
}

// Only "watch" brings a reward, and it arrives before "closed". A click leaves the application but
// earns nothing.
TEST(NetworkATest, TheRewardedVideoRewardsOnlyAVideoWatchedToTheEnd) {
  struct Case {
    const char* action;
    std::vector<std::string> events;
  } cases[] = {
      {"watch", {"loaded", "opening", "started", "rewarded Reward 1.000000", "closed"}},
      {"skip", {"loaded", "opening", "started", "closed"}},
      {"close", {"loaded", "opening", "started", "closed"}},
      {"click", {"loaded", "opening", "started", "leavingApplication", "closed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    AdsRig rig;
    rig.Set(AdNetworkId::NetworkA, "viewer", c.action);
    NetworkA& network = rig.networks.GetNetworkA();
    network.Initialize(nullptr);
    // The network has one rewarded video and hands out a reference to it, so the ad unit is given
    // with each load rather than when the object is made.
    NetworkARewardedVideo& video = network.RewardedVideo();
    Journal(video, rig.journal);
    video.LoadAd(EmptyRequest(), std::string(NetworkA::kTestRewardedAdUnitId));
    rig.RunSeconds(0.5);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    // 60 frames cover the slowest of the four actions; "close" is over sooner, and the extra
    // frames must add no event.
    rig.RunSeconds(1);
    EXPECT_EQ(rig.Seen(), c.events) << "got " << Listed(rig.Seen());
    EXPECT_EQ(rig.networks.Shown().size(), 1u);
  }
}

TEST(NetworkATest, TheRewardedVideoLoadsAgainAfterItClosed) {
  AdsRig rig;
  NetworkA& network = rig.networks.GetNetworkA();
  network.Initialize(nullptr);
  NetworkARewardedVideo& video = network.RewardedVideo();
  // Atomic because the handler counts on the callback thread while the test reads on its own.
  std::atomic<int> loads = 0;
  video.onAdLoaded.Add([&loads] { ++loads; });
  for (int round = 0; round < 2; ++round) {
    video.LoadAd(EmptyRequest(), kAdUnit);
    rig.RunSeconds(0.5);
    ASSERT_TRUE(video.IsLoaded()) << "round " << round;
    video.Show();
    // The ad has to close before the next round, as both rounds use the same object.
    rig.RunSeconds(1);
  }
  // The last "loaded" callback may still be running without this wait, and the count could be read
  // too early.
  rig.networks.WaitForCallbacks();
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(rig.networks.Shown().size(), 2u);
}

// A show without a load raises no failure event either. The journal listens to the interstitial
// only; for the rewarded video the proof is the empty Shown() list.
TEST(NetworkATest, ShowingWithoutALoadedAdDoesNothing) {
  AdsRig rig;
  NetworkA& network = rig.networks.GetNetworkA();
  network.Initialize(nullptr);
  auto interstitial = network.CreateInterstitial(kAdUnit);
  Journal(*interstitial, rig.journal);
  interstitial->Show();
  network.RewardedVideo().Show();
  rig.RunSeconds(1);
  EXPECT_TRUE(rig.Seen().empty()) << "got " << Listed(rig.Seen());
  EXPECT_TRUE(rig.networks.Shown().empty());
}

TEST(NetworkATest, ADestroyedInterstitialLoadsAndShowsNothingMore) {
  AdsRig rig;
  NetworkA& network = rig.networks.GetNetworkA();
  network.Initialize(nullptr);

  auto loading = network.CreateInterstitial(kAdUnit);
  Journal(*loading, rig.journal);
  loading->LoadAd(EmptyRequest());
  rig.RunSeconds(0.25);
  // Destroyed halfway through the load, at 0.25 s of 0.5 s. The half second that follows passes
  // the moment when the answer was due.
  loading->Destroy();
  rig.RunSeconds(0.5);
  // A load on a destroyed object is ignored: it neither loads nor reports a failure.
  loading->LoadAd(EmptyRequest());
  rig.RunSeconds(0.5);
  EXPECT_FALSE(loading->IsLoaded());
  EXPECT_TRUE(rig.Seen().empty()) << "expected no event after a destroy during the load, got " << Listed(rig.Seen());

  // Destroyed on screen: the viewer still ends the ad, and the object stays destroyed.
  auto showing = network.CreateInterstitial(kAdUnit);
  Journal(*showing, rig.journal);
  showing->LoadAd(EmptyRequest());
  rig.RunSeconds(0.5);
  showing->Show();
  // No frame runs between the show and the destroy, yet the handlers stay attached and still see
  // "opening" and "closed".
  showing->Destroy();
  rig.RunSeconds(1);
  EXPECT_EQ(rig.Seen(), (std::vector<std::string>{"loaded", "opening", "closed"})) << "got " << Listed(rig.Seen());
  showing->LoadAd(EmptyRequest());
  rig.RunSeconds(0.5);
  EXPECT_FALSE(showing->IsLoaded());

  // Destroyed interstitials stay in the network's state, so both objects made in this test are
  // listed.
  const nlohmann::json state = rig.networks.State(AdNetworkId::NetworkA);
  EXPECT_EQ(state["interstitials"], nlohmann::json::parse(R"([
    {"adUnitId": "na-app-pub-1234567890123456/0987654321", "state": "destroyed"},
    {"adUnitId": "na-app-pub-1234567890123456/0987654321", "state": "destroyed"}])"))
      << "got " << state["interstitials"].dump();
}

TEST(NetworkATest, InitializeCompletesOnTheCallbackThreadAfterTheLatency) {
  AdsRig rig;
  rig.Set(AdNetworkId::NetworkA, "latency", "1");
  rig.networks.GetNetworkA().Initialize([&rig] { rig.journal.Record("initialised"); });
  // One frame short of the 60 that make up the 1 s latency, so the next frame has to be the one
  // that completes it.
  rig.RunFrames(59);
  EXPECT_TRUE(rig.Seen().empty());
  rig.RunFrames(1);
  EXPECT_EQ(rig.Seen(), std::vector<std::string>{"initialised"});
  // Threads() holds the thread of each entry at the same position, so the first one belongs to
  // "initialised".
  EXPECT_EQ(rig.journal.Threads().front(), rig.networks.CallbackThreadId());
  EXPECT_TRUE(rig.networks.State(AdNetworkId::NetworkA)["initialized"].get<bool>());
}

}  // namespace
