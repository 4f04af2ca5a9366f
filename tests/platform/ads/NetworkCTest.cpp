// The simulated NetworkC: initialisation per ad unit, interstitials on request, the rewarded video it
// keeps loaded, and the events of a show.
#include "platform/ads/AdsRig.h"

#include "platform/ads/NetworkC.h"
#include "platform/log/LogCapture.h"

namespace {

// Eight lower-case hexadecimal digits, the form IsAppKey accepts.
const std::string kAppKey = "1a2b3c4d";

// Gives the code and then the message, as in "204 No fill".
std::string Described(const AdError& error) { return std::to_string(error.code) + " " + error.message; }

// Gives placement, reward name and amount, as in "DefaultRewardedVideo Reward 1".
std::string Described(const NetworkCPlacement& placement) {
  return placement.placementName + " " + placement.rewardName + " " + std::to_string(placement.rewardAmount);
}

// Subscribes to the network's events and writes each one to the journal as a line, so a test can
// compare a whole show as a list. The handlers capture the rig's own address, so a rig must stay
// where it was built and not be copied or moved.
struct NetworkCRig : AdsRig {
  NetworkCRig() {
    // For events without arguments. The name is captured by value because the handler runs long
    // after this call has returned.
    auto note = [this](AdEvent<>& event, std::string name) { event.Add([this, name] { journal.Record(name); }); };
    note(network.onInterstitialAdReady, "interstitialReady");
    network.onInterstitialAdLoadFailed.Add(
        [this](const AdError& e) { journal.Record("interstitialLoadFailed " + Described(e)); });
    note(network.onInterstitialAdShowSucceeded, "interstitialShowSucceeded");
    network.onInterstitialAdShowFailed.Add(
        [this](const AdError& e) { journal.Record("interstitialShowFailed " + Described(e)); });
    note(network.onInterstitialAdClicked, "interstitialClicked");
    note(network.onInterstitialAdOpened, "interstitialOpened");
    note(network.onInterstitialAdClosed, "interstitialClosed");
    note(network.onRewardedVideoAdOpened, "rewardedOpened");
    note(network.onRewardedVideoAdClosed, "rewardedClosed");
    // One event reports both directions, so the line says which: "yes" when a video has loaded,
    // "no" when it is used up.
    network.onRewardedVideoAvailabilityChanged.Add(
        [this](bool available) { journal.Record(std::string("rewardedAvailable ") + (available ? "yes" : "no")); });
    note(network.onRewardedVideoAdStarted, "rewardedStarted");
    note(network.onRewardedVideoAdEnded, "rewardedEnded");
    network.onRewardedVideoAdRewarded.Add(
        [this](const NetworkCPlacement& p) { journal.Record("rewardedRewarded " + Described(p)); });
    network.onRewardedVideoAdShowFailed.Add(
        [this](const AdError& e) { journal.Record("rewardedShowFailed " + Described(e)); });
    network.onRewardedVideoAdClicked.Add(
        [this](const NetworkCPlacement& p) { journal.Record("rewardedClicked " + Described(p)); });
  }

  // Both ad units, as the game initialises them.
  void Initialise(const std::string& key = kAppKey) {
    // The units are opened by two calls with the same key; the second adds its unit and leaves the
    // first one open.
    network.Init(key, {NetworkCAdUnit::rewardedVideo});
    network.Init(key, {NetworkCAdUnit::interstitial});
    // Without this a watched rewarded video closes without a reward event.
    network.SetClientSideCallbacks(true);
  }

  NetworkC& network = networks.GetNetworkC();
};

// The refused keys are empty, one digit short, one digit long, in upper case, and with a last
// letter outside a to f.
TEST(NetworkCTest, AppKeysAreEightLowerCaseHexDigits) {
  EXPECT_TRUE(NetworkC::IsAppKey(kAppKey));
  for (const char* bad : {"", "1a2b3c4", "1a2b3c4d5", "1A2B3C4D", "1a2b3c4g"})
    EXPECT_FALSE(NetworkC::IsAppKey(bad)) << "expected '" << bad << "' to be refused";
}

TEST(NetworkCTest, TheRewardedVideoLoadsByItselfOnceItsUnitIsInitialised) {
  NetworkCRig rig;
  rig.network.Init(kAppKey, {NetworkCAdUnit::rewardedVideo});
  // The load takes half a second, 30 frames, so it is still pending after 29.
  rig.RunFrames(29);
  EXPECT_FALSE(rig.network.IsRewardedVideoAvailable());
  rig.RunFrames(1);
  EXPECT_TRUE(rig.network.IsRewardedVideoAvailable());
  EXPECT_EQ(rig.Seen(), std::vector<std::string>{"rewardedAvailable yes"}) << "got " << Listed(rig.Seen());

  // The interstitial unit was not named: its loads are refused.
  rig.network.LoadInterstitial();
  rig.RunSeconds(0.5);
  EXPECT_FALSE(rig.network.IsInterstitialReady());
  // Only the last line is checked, as the journal already holds the "rewardedAvailable yes" from
  // above.
  EXPECT_EQ(rig.Seen().back(), "interstitialLoadFailed 412 The network is not initialised");
}

// The same request ends in three ways: filled, not filled, or failed with the code and message
// that were set.
TEST(NetworkCTest, AnInterstitialLoadEndsAsTheNetworkIsSet) {
  struct Case {
    const char* key;
    const char* value;
    bool ready;
    std::string event;
  } cases[] = {
      {"fill", "1", true, "interstitialReady"},
      {"fill", "0", false, "interstitialLoadFailed 204 No fill"},
      {"fail", "520:Timed out", false, "interstitialLoadFailed 520 Timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    NetworkCRig rig;
    rig.Set(AdNetworkId::NetworkC, "fill", "0");  // keeps the rewarded video out of the journal
    rig.Initialise();
    // The rewarded load began inside Initialise and keeps the "no fill" it started with, so
    // restoring the fill here affects only the interstitial load that follows.
    rig.Set(AdNetworkId::NetworkC, "fill", "1");
    // Applied last, so it overrides the line above. For "fail" the fill stays at 1 and the failure
    // still wins: "520:Timed out" is split at the colon into code 520 and its message.
    rig.Set(AdNetworkId::NetworkC, c.key, c.value);
    rig.network.LoadInterstitial();
    rig.RunSeconds(0.5);
    EXPECT_EQ(rig.network.IsInterstitialReady(), c.ready);
    // The whole journal is compared, which also proves that the unfilled rewarded video reported
    // nothing.
    EXPECT_EQ(rig.Seen(), std::vector<std::string>{c.event}) << "got " << Listed(rig.Seen());
  }
}

// An interstitial reports watching and closing alike; a click adds one line between the show's
// success and its closing.
TEST(NetworkCTest, AShownInterstitialReportsItsTurnsAndItsClick) {
  struct Case {
    const char* action;
    std::vector<std::string> events;
  } cases[] = {
      {"watch", {"interstitialOpened", "interstitialShowSucceeded", "interstitialClosed"}},
      {"close", {"interstitialOpened", "interstitialShowSucceeded", "interstitialClosed"}},
      {"click", {"interstitialOpened", "interstitialShowSucceeded", "interstitialClicked", "interstitialClosed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    NetworkCRig rig;
    rig.Set(AdNetworkId::NetworkC, "viewer", c.action);
    rig.Initialise();
    rig.network.LoadInterstitial();
    rig.RunSeconds(0.5);
    // The loads have already written lines of their own. Counting them here lets the comparison
    // below start at the first line of the show.
    const std::size_t before = rig.Seen().size();
    rig.network.ShowInterstitial();
    rig.RunSeconds(1);
    const std::vector<std::string> seen = rig.Seen();
    EXPECT_EQ(std::vector<std::string>(seen.begin() + static_cast<std::ptrdiff_t>(before), seen.end()), c.events)
        << "got " << Listed(seen);
    // The interstitial differs here from the rewarded video, which the network loads again by
    // itself.
    EXPECT_FALSE(rig.network.IsInterstitialReady()) << "expected an interstitial to be loaded again only on request";
  }
}

// Both runs watch the video to the end; the switch alone decides whether the reward line appears.
TEST(NetworkCTest, AWatchedRewardedVideoRewardsOnlyWithClientSideCallbacks) {
  for (const bool clientSide : {true, false}) {
    SCOPED_TRACE(clientSide ? "client-side callbacks on" : "off");
    NetworkCRig rig;
    rig.network.Init(kAppKey, {NetworkCAdUnit::rewardedVideo});
    rig.network.SetClientSideCallbacks(clientSide);
    rig.RunSeconds(0.5);
    rig.network.ShowRewardedVideo();
    // Availability is gone as soon as the show is asked for, although the "rewardedAvailable no"
    // event arrives only after the video has opened.
    EXPECT_FALSE(rig.network.IsRewardedVideoAvailable());
    rig.RunSeconds(1);
    std::vector<std::string> expected{"rewardedAvailable yes", "rewardedOpened", "rewardedAvailable no",
                                      "rewardedStarted", "rewardedEnded"};
    // The reward falls between the end of the video and its closing, so it has to be pushed before
    // "rewardedClosed".
    if (clientSide) expected.push_back("rewardedRewarded DefaultRewardedVideo Reward 1");
    expected.push_back("rewardedClosed");
    // An exact match, so the next video must not yet have reported itself after this one second.
    // The further half second below gives it time to load.
    EXPECT_EQ(rig.Seen(), expected) << "got " << Listed(rig.Seen());
    rig.RunSeconds(0.5);
    EXPECT_TRUE(rig.network.IsRewardedVideoAvailable()) << "expected the next video loaded after the show";
  }
}

// Neither action lets the video reach its end, so "rewardedEnded" is missing as well as the
// reward. The click line carries the same placement text as a reward would, and only its first
// word tells them apart.
TEST(NetworkCTest, ASkippedOrClickedRewardedVideoGivesNoReward) {
  struct Case {
    const char* action;
    std::vector<std::string> ending;
  } cases[] = {
      {"skip", {"rewardedClosed"}},
      {"click", {"rewardedClicked DefaultRewardedVideo Reward 1", "rewardedClosed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    NetworkCRig rig;
    rig.Set(AdNetworkId::NetworkC, "viewer", c.action);
    // This turns client-side callbacks on, so a missing reward is down to the viewer's action and
    // not to the switch.
    rig.Initialise();
    rig.RunSeconds(0.5);
    rig.network.ShowRewardedVideo();
    rig.RunSeconds(1);
    std::vector<std::string> expected{"rewardedAvailable yes", "rewardedOpened", "rewardedAvailable no",
                                      "rewardedStarted"};
    expected.insert(expected.end(), c.ending.begin(), c.ending.end());
    EXPECT_EQ(rig.Seen(), expected) << "got " << Listed(rig.Seen());
  }
}

TEST(NetworkCTest, ShowingWhatIsNotReadyFails) {
  NetworkCRig rig;
  // Both units are initialised but nothing fills, which gives 409 for a show instead of the 412 of
  // a unit that was never opened.
  rig.Set(AdNetworkId::NetworkC, "fill", "0");
  rig.Initialise();
  rig.RunSeconds(0.5);
  rig.network.ShowInterstitial();
  rig.network.ShowRewardedVideo();
  // The failures reach the handlers on the next frame, in the order the shows were asked for.
  rig.RunFrames(1);
  EXPECT_EQ(rig.Seen(), (std::vector<std::string>{"interstitialShowFailed 409 No ad is ready to show",
                                                  "rewardedShowFailed 409 No ad is ready to show"}))
      << "got " << Listed(rig.Seen());
}

// With a refused key both units stay closed: the rewarded video never loads and reports nothing,
// while a requested interstitial is answered with 412.
TEST(NetworkCTest, ABadAppKeyOpensNoAdUnit) {
  NetworkCRig rig;
  LogCapture log;
  rig.Initialise("XYZ");
  rig.network.LoadInterstitial();
  rig.RunSeconds(1);
  EXPECT_FALSE(rig.network.IsRewardedVideoAvailable());
  EXPECT_EQ(rig.Seen(), std::vector<std::string>{"interstitialLoadFailed 412 The network is not initialised"})
      << "got " << Listed(rig.Seen());
  // Its report goes to the log and not to the events, so it is read back through the capture.
  rig.network.ValidateIntegration();
  const auto lines = log.Lines(spdlog::level::info);
  // Stops the test here if nothing was logged, since back() needs at least one line.
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("'XYZ' is not 8 lower-case hexadecimal digits; ad units: none"), std::string::npos)
      << "got '" << lines.back() << "'";
}

TEST(NetworkCTest, TheStateShowsInitialisationCallbacksAndPause) {
  NetworkCRig rig;
  rig.Initialise();
  // No frame has run since Initialise, so the rewarded video is still loading. The interstitial is
  // idle because nobody has asked for one.
  rig.network.OnApplicationPause(true);
  EXPECT_FALSE(rig.network.GetAdvertiserId().empty());
  const nlohmann::json state = rig.networks.State(AdNetworkId::NetworkC);
  EXPECT_EQ(state["appKey"], kAppKey);
  EXPECT_EQ(state["adUnits"], nlohmann::json::parse(R"(["rewardedVideo", "interstitial"])"));
  EXPECT_EQ(state["clientSideCallbacks"], true);
  EXPECT_EQ(state["paused"], true);
  EXPECT_EQ(state["rewardedVideo"], "loading");
  EXPECT_EQ(state["interstitial"], "idle");
}

}  // namespace
