// The full-screen ad overlay the three networks share: one ad at a time, every ad remembered.
#include "platform/ads/AdsRig.h"

namespace {

// Loads an interstitial on each network, then shows all three in the same frame to see that the
// first keeps the screen and the other two are refused. Each refusal comes back through that
// network's own event, and the refused ads stay ready. Once NetworkA's ad has gone, NetworkB shows
// its kept ad, and Shown() must list both ads with the times they were shown.
TEST(AdScreenTest, WhileOneAdCoversTheScreenNoOtherNetworkCanShow) {
  AdsRig rig;
  NetworkA& a = rig.networks.GetNetworkA();
  NetworkB& b = rig.networks.GetNetworkB();
  NetworkC& c = rig.networks.GetNetworkC();
  struct Listener final : NetworkBListener {
    explicit Listener(AdsJournal& j) : journal(j) {}
    void OnNetworkBAdsReady(const std::string&) override {}
    void OnNetworkBAdsDidError(const std::string&) override {}
    void OnNetworkBAdsDidStart(const std::string& id) override { journal.Record("B start " + id); }
    void OnNetworkBAdsDidFinish(const std::string& id, NetworkBShowResult result) override {
      journal.Record("B finish " + id + " " + NetworkBShowResultName(result));
    }
    AdsJournal& journal;
  } listener(rig.journal);
  b.AddListener(listener);
  c.onInterstitialAdShowFailed.Add([&rig](const AdError& e) { rig.journal.Record("C show failed " + e.message); });

  a.Initialize(nullptr);
  auto interstitial = a.CreateInterstitial(std::string(NetworkA::kTestInterstitialAdUnitId));
  interstitial->LoadAd(NetworkAAdRequest::Builder().Build());
  b.Initialize("1234567", false);
  c.Init("1a2b3c4d", {NetworkCAdUnit::interstitial});
  c.LoadInterstitial();
  rig.RunSeconds(0.5);

  interstitial->Show();
  b.Show("video");
  c.ShowInterstitial();
  rig.RunSeconds(0.5);
  // NetworkB reports the refusal as a finish with no start before it, NetworkC through its
  // show-failed event. Loads leave no entry, because the listener's ready handler is empty.
  EXPECT_EQ(rig.Seen(), (std::vector<std::string>{"B finish video failed", "C show failed Another ad is on screen"}))
      << "got " << Listed(rig.Seen());
  EXPECT_TRUE(b.IsReady("video")) << "expected a refused show to keep the ad";
  EXPECT_TRUE(c.IsInterstitialReady());

  // The ad went up at 0.5 s and the viewer acts after 1 s, so this second half second reaches 1.5
  // s and clears the screen.
  rig.RunSeconds(0.5);
  EXPECT_FALSE(rig.networks.OnScreen().has_value());
  b.Show("video");
  rig.RunSeconds(1);
  const std::vector<ShownAd> shown = rig.networks.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(ShownAdJson(shown[0]),
            nlohmann::json::parse(R"({"network": "NetworkA", "kind": "interstitial", "time": 0.5})"));
  EXPECT_EQ(
      ShownAdJson(shown[1]),
      nlohmann::json::parse(R"({"network": "NetworkB", "kind": "interstitial", "placement": "video", "time": 1.5})"));
  // The listener is declared after the rig and so is destroyed before it; it has to be taken off
  // while it still exists.
  b.RemoveListener(listener);
}

}  // namespace
