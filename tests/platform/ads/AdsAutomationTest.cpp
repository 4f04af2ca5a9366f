// Scripts driving the ad networks (`ads ...`), and the "ads" section of the dump.
#include "platform/ads/AdsRig.h"

#include "platform/ads/AdsAutomation.h"
#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"

#include <sstream>

namespace {

// Runs `ads` script commands against a rig's networks and reads the result back from the settings
// and from the "ads" section of the dump. SetUp adds the commands and the section to the
// Automation, and Run() parses a script with those commands and steps it frame by frame in the
// same engine. The dump tests put a NetworkA interstitial on screen through the network itself and
// follow it until it closes.
class AdsAutomationTest : public ::testing::Test {
protected:
  void SetUp() override { AddAdsAutomation(automation, rig.networks); }

  // Gives -1 for a script that does not parse, otherwise the runner's exit status. The runner
  // advances once before each engine frame, until it has no more to do or the engine is asked to
  // quit.
  int Run(const std::string& text) {
    auto parsed = ParseScript(text, automation.Commands());
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
      ADD_FAILURE() << "line " << error->line << ": " << error->message;
      return -1;
    }
    ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(parsed)), "test");
    while (runner.Advance() && !rig.engine.QuitRequested()) rig.engine.RunFrame(kHeadlessFrameTicks);
    // Kept in the fixture because the runner is gone after the return, and the tests add this text
    // to their own failure messages.
    failure = runner.FailureMessage();
    return runner.ExitStatus();
  }

  // A NetworkA interstitial loaded in 0.5 s and put on screen then.
  void ShowNetworkAInterstitial() {
    NetworkA& a = rig.networks.GetNetworkA();
    a.Initialize(nullptr);
    interstitial = a.CreateInterstitial(std::string(NetworkA::kTestInterstitialAdUnitId));
    interstitial->LoadAd(NetworkAAdRequest::Builder().Build());
    rig.RunSeconds(0.5);
    interstitial->Show();
  }

  AdsRig rig;
  // Held by the fixture so that the test keeps its handle on the ad after
  // ShowNetworkAInterstitial() returns.
  std::shared_ptr<NetworkAInterstitial> interstitial;
  std::ostringstream out;
  // Must stay below rig and out: members are built in the order they are declared, and this one is
  // built from both.
  Automation automation{rig.engine, out};
  std::string failure;
};

TEST_F(AdsAutomationTest, BadAdsCommandsAreRefusedWhenTheScriptIsRead) {
  struct Case {
    const char* line;
    const char* error;
  } cases[] = {
      {"ads", "usage: ads NETWORK fill|nofill, or ads watch|skip|close|click"},
      {"ads A fill now", "usage: ads NETWORK fill|nofill, or ads watch|skip|close|click"},
      {"ads dance", "expected watch|skip|close|click, or a network and fill|nofill, not 'dance'"},
      {"ads D fill", "unknown network 'D' (A, B or C)"},
      {"ads A full", "expected fill|nofill, not 'full'"},
  };
  for (const Case& c : cases) {
    // Only parsing happens here, so a bad command is caught before any line of its script has run.
    auto parsed = ParseScript(c.line, automation.Commands());
    const auto* error = std::get_if<ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << "expected '" << c.line << "' to be refused";
    // Looks for the text within the message, so the parser may put more words around it.
    EXPECT_NE(error->message.find(c.error), std::string::npos)
        << "expected '" << c.error << "', got '" << error->message << "'";
  }
}

TEST_F(AdsAutomationTest, FillAndTheViewersActionAreSetFromTheScript) {
  // "NetworkC" and "C" name the same network and the later line wins, so its fill goes to 0 and
  // back to 1. "skip" names no network and so sets the viewer of all three.
  ASSERT_EQ(Run("ads B nofill\nads NetworkC nofill\nads C fill\nads skip\n"), 0) << failure;
  EXPECT_EQ(rig.networks.Settings(AdNetworkId::NetworkA).fill, 1);
  EXPECT_EQ(rig.networks.Settings(AdNetworkId::NetworkB).fill, 0);
  EXPECT_EQ(rig.networks.Settings(AdNetworkId::NetworkC).fill, 1);
  for (AdNetworkId network : kAdNetworkIds)
    EXPECT_EQ(rig.networks.Settings(network).viewer, ViewerAction::skip) << AdNetworkName(network);
  // A script's expectations read the same settings back from the dump.
  EXPECT_EQ(Run("expect /ads/NetworkB/settings/fill 0\nexpect /ads/NetworkA/settings/viewer \"skip\"\n"), 0) << failure;
}

TEST_F(AdsAutomationTest, TheDumpShowsTheAdOnScreenAndEveryAdShown) {
  ShowNetworkAInterstitial();
  // Half of the 1 s the viewer waits, so the ad is still up. The "time" of 0.5 in the dump is when
  // it was shown, not how long it has been there.
  rig.RunSeconds(0.5);

  nlohmann::json ads = automation.Dump()["ads"];
  EXPECT_EQ(ads["onScreen"], nlohmann::json::parse(R"({"network": "NetworkA", "kind": "interstitial", "time": 0.5})"))
      << ads.dump();
  EXPECT_EQ(ads["NetworkA"]["interstitials"][0]["state"], "showing");
  // Networks that were never initialised still have their part in the dump.
  EXPECT_EQ(ads["NetworkB"]["initialized"], false);
  EXPECT_EQ(ads["NetworkC"]["adUnits"], nlohmann::json::array());

  // Gone in the frame that reaches 1.5 s; the game is back in front in the next.
  rig.RunSeconds(0.5);
  rig.RunFrames(1);
  ads = automation.Dump()["ads"];
  EXPECT_TRUE(ads["onScreen"].is_null()) << ads.dump();
  // The ad stays in this list after "onScreen" has gone back to null.
  EXPECT_EQ(ads["shown"], nlohmann::json::parse(R"([{"network": "NetworkA", "kind": "interstitial", "time": 0.5}])"));
}

// A script's clicks are refused while the game is paused behind the ad: the dump says which ad it is
// behind for as long, and no longer.
TEST_F(AdsAutomationTest, TheDumpShowsTheAdUntilTheGameIsBackInFront) {
  ShowNetworkAInterstitial();
  // Remembers that the game has been paused at least once, so a frame before the pause is not
  // mistaken for the return to the front.
  bool covered = false;
  // 120 frames are 2 s, twice the time the viewer takes to act.
  for (int frame = 0; frame < 120; ++frame) {
    rig.RunFrames(1);
    const bool paused = rig.engine.ApplicationPaused();
    covered = covered || paused;
    if (paused) {
      EXPECT_FALSE(automation.Dump()["ads"]["onScreen"].is_null()) << "frame " << frame << " behind the ad";
    }
    if (covered && !paused) {
      EXPECT_TRUE(automation.Dump()["ads"]["onScreen"].is_null()) << "frame " << frame << ", the game in front";
      return;
    }
  }
  ADD_FAILURE() << "expected the ad to cover the game and go within 2 s";
}

TEST_F(AdsAutomationTest, FieldsAddedByTheMediatorJoinTheSection) {
  rig.networks.AddDumpFields([](nlohmann::json& ads) { ads["requestOnlyOneTime"] = true; });
  // Gives 2 only if the first function has already written its field; run the other way round it
  // would give -1.
  rig.networks.AddDumpFields(
      [](nlohmann::json& ads) { ads["adsOrder"] = ads.contains("requestOnlyOneTime") ? 2 : -1; });
  const nlohmann::json ads = automation.Dump()["ads"];
  EXPECT_EQ(ads["requestOnlyOneTime"], true);
  EXPECT_EQ(ads["adsOrder"], 2) << "expected the fields added in order";
  EXPECT_TRUE(ads.contains("NetworkA")) << "expected the networks' own fields kept";
}

}  // namespace
