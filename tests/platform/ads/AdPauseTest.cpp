// A full-screen ad is another activity in front of the game: the game is paused behind it.
#include "platform/ads/AdsRig.h"

#include "platform/ads/NetworkA.h"
#include "platform/object/Component.h"
#include "platform/object/SceneObject.h"

namespace {

// Records the pause and resume calls a component receives, so the tests can compare them with what
// the engine and the ad overlay report. Each test loads a NetworkA ad, shows it and steps frames
// while it covers the game. One follows a rewarded video from show to reward, with game time
// standing still; the other shows an interstitial over a game that is already in the background.
// Which of the two paused the game decides whether the ad's end resumes it.
class PauseHeard final : public Component {
public:
  std::vector<std::string> heard;
  void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
};

// A snapshot of the engine taken at the moment the posted reward work runs, since checking after
// the frames would come too late to tell the order.
struct RewardSeen {
  bool arrived = false;
  bool paused = false;
  double gameTime = 0;
};

TEST(AdPauseTest, TheGameStandsStillBehindAnAdAndResumesBeforeTheAdsRewardReachesIt) {
  AdsRig rig;
  rig.Set(AdNetworkId::NetworkA, "watch", "3");
  PauseHeard* hooks = rig.engine.CreateObject("hooks")->AddComponent<PauseHeard>();
  NetworkA& network = rig.networks.GetNetworkA();
  network.Initialize(nullptr);
  NetworkARewardedVideo& video = network.RewardedVideo();
  RewardSeen reward;
  // The event is raised on the callback thread; posting moves the reading of engine state, and the
  // write to reward, onto the main thread.
  video.onAdRewarded.Add([&rig, &reward](const NetworkAReward&) {
    rig.engine.Dispatcher().Post([&rig, &reward] {
      reward = {true, rig.engine.ApplicationPaused(), rig.engine.Time().Now()};
    });
  });

  // Nothing is loaded yet, so this show is ignored and must not pause the game.
  video.Show();
  rig.RunFrames(2);
  EXPECT_FALSE(rig.engine.ApplicationPaused()) << "expected a video not loaded yet to cover nothing";
  video.LoadAd(NetworkAAdRequest::Builder().Build(), std::string(NetworkA::kTestRewardedAdUnitId));
  rig.RunSeconds(0.5);
  ASSERT_TRUE(video.IsLoaded());
  EXPECT_TRUE(hooks->heard.empty()) << "expected no pause before the show, got " << Listed(hooks->heard);

  video.Show();
  rig.RunFrames(1);
  EXPECT_TRUE(rig.engine.ApplicationPaused()) << "expected the game paused in the frame after the show";
  EXPECT_EQ(hooks->heard, std::vector<std::string>{"pause"}) << "got " << Listed(hooks->heard);
  const double pausedAt = rig.engine.Time().Now();
  const double unscaledAtPause = rig.engine.Time().UnscaledNow();
  // With the frame above this is 91 of the ad's 180 frames, so the video is still on screen.
  rig.RunSeconds(1.5);
  EXPECT_TRUE(rig.networks.OnScreen().has_value());
  EXPECT_EQ(rig.engine.Time().Now(), pausedAt) << "expected game time standing while the ad plays";
  // The unscaled clock gains the full 1.5 s while Now() does not move at all.
  EXPECT_DOUBLE_EQ(rig.engine.Time().UnscaledNow(), unscaledAtPause + 1.5) << "expected the device's clock running";

  // The video ends 3 s after its show; the game is uncovered in the frame after.
  rig.RunSeconds(1.5);
  // 1 + 90 + 90 frames make 181 since the show: the video ends in frame 180, and frame 181 resumes
  // the game and runs the posted reward.
  EXPECT_FALSE(rig.networks.OnScreen().has_value());
  EXPECT_FALSE(rig.engine.ApplicationPaused()) << "expected the game resumed once the ad had gone";
  EXPECT_EQ(hooks->heard, (std::vector<std::string>{"pause", "resume"})) << "got " << Listed(hooks->heard);
  ASSERT_TRUE(reward.arrived) << "expected the reward handled on the main thread";
  EXPECT_FALSE(reward.paused) << "expected the reward to reach a game that has resumed";
  // Game time still equals the value at the pause, because it first moves again in the frame after
  // the resume.
  EXPECT_EQ(reward.gameTime, pausedAt) << "expected the ad to have cost the game no time";
  rig.RunFrames(1);
  EXPECT_GT(rig.engine.Time().Now(), pausedAt) << "expected game time running again";
}

TEST(AdPauseTest, AnAdOverAGameInTheBackgroundLeavesItThere) {
  AdsRig rig;
  PauseHeard* hooks = rig.engine.CreateObject("hooks")->AddComponent<PauseHeard>();
  NetworkA& network = rig.networks.GetNetworkA();
  network.Initialize(nullptr);
  auto interstitial = network.CreateInterstitial(std::string(NetworkA::kTestInterstitialAdUnitId));
  interstitial->LoadAd(NetworkAAdRequest::Builder().Build());
  rig.RunSeconds(0.5);
  ASSERT_TRUE(interstitial->IsLoaded());

  // The pause comes from the background before the ad appears, so the ad's end must not lift it.
  rig.engine.SetApplicationPaused(true);
  interstitial->Show();
  rig.RunSeconds(2.0);
  EXPECT_FALSE(rig.networks.OnScreen().has_value()) << "expected the ad over after its second";
  EXPECT_TRUE(rig.engine.ApplicationPaused()) << "expected the game still in the background";
  // A single entry shows that the ad caused neither a second pause nor a resume.
  EXPECT_EQ(hooks->heard, std::vector<std::string>{"pause"}) << "got " << Listed(hooks->heard);
}

}  // namespace
