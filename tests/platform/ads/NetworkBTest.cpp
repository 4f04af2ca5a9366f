// The simulated NetworkB: initialisation, placements it keeps loaded, shows and their results.
#include "platform/ads/AdsRig.h"

#include "platform/ads/NetworkB.h"

namespace {

// Seven digits, as IsGameId requires; the tests that need a working network initialise with it.
const std::string kGameId = "1234567";

// Turns each callback into one journal line, a word followed by the placement or message, so a
// test can compare the whole sequence of callbacks as a list of strings.
class JournalListener final : public NetworkBListener {
public:
  explicit JournalListener(AdsJournal& journal) : journal_(journal) {}
  void OnNetworkBAdsReady(const std::string& placementId) override { journal_.Record("ready " + placementId); }
  void OnNetworkBAdsDidError(const std::string& message) override { journal_.Record("error " + message); }
  void OnNetworkBAdsDidStart(const std::string& placementId) override { journal_.Record("start " + placementId); }
  void OnNetworkBAdsDidFinish(const std::string& placementId, NetworkBShowResult result) override {
    journal_.Record("finish " + placementId + " " + NetworkBShowResultName(result));
  }

private:
  // Held by reference, so the journal must outlive the listener. In NetworkBRig the base class
  // sees to that: it is built before the rig's own members and destroyed after them.
  AdsJournal& journal_;
};

struct NetworkBRig : AdsRig {
  NetworkBRig() { network.AddListener(listener); }
  // The listener goes before the network: it must be off the list first.
  ~NetworkBRig() { network.RemoveListener(listener); }
  NetworkB& network = networks.GetNetworkB();
  JournalListener listener{journal};
};

TEST(NetworkBTest, GameIdsAreSevenDigits) {
  EXPECT_TRUE(NetworkB::IsGameId(kGameId));
  // Each string breaks the rule in its own way: empty, one digit short, one digit too many, then a
  // letter and a leading space. The last two are seven characters long, so a check of the length
  // alone would let them through.
  for (const char* bad : {"", "123456", "12345678", "123456a", " 123456"})
    EXPECT_FALSE(NetworkB::IsGameId(bad)) << "expected '" << bad << "' to be refused";
}

TEST(NetworkBTest, OnceInitialisedBothPlacementsBecomeReady) {
  NetworkBRig rig;
  EXPECT_FALSE(rig.network.IsReady("video"));
  rig.network.Initialize(kGameId, true);
  // At 60 frames a second the latency of half a second is 30 frames, so 29 stop one frame short of
  // it and the next one reaches it.
  rig.RunFrames(29);
  EXPECT_FALSE(rig.network.IsReady("video")) << "expected no placement ready before the latency";
  rig.RunFrames(1);
  EXPECT_TRUE(rig.network.IsReady("video"));
  EXPECT_TRUE(rig.network.IsReady("rewardedVideo"));
  EXPECT_FALSE(rig.network.IsReady("banner"));
  // The order counts as well: rewardedVideo reports before video although both come ready in the
  // same frame. The extra parentheses keep the macro from splitting its arguments at the commas
  // inside the braces.
  EXPECT_EQ(rig.Seen(), (std::vector<std::string>{"ready rewardedVideo", "ready video"}))
      << "got " << Listed(rig.Seen());
  const nlohmann::json state = rig.networks.State(AdNetworkId::NetworkB);
  EXPECT_EQ(state["gameId"], kGameId);
  EXPECT_EQ(state["testMode"], true);
}

TEST(NetworkBTest, ABadGameIdLeavesTheNetworkUninitialised) {
  NetworkBRig rig;
  rig.network.Initialize("12345", false);
  rig.RunSeconds(1);
  EXPECT_FALSE(rig.network.IsReady("video"));
  EXPECT_EQ(rig.Seen(), std::vector<std::string>{"error Initialize failed: game id '12345' is not 7 digits"})
      << "got " << Listed(rig.Seen());
  // A good id afterwards still initialises it.
  rig.network.Initialize(kGameId, false);
  rig.RunSeconds(0.5);
  EXPECT_TRUE(rig.network.IsReady("video"));
}

TEST(NetworkBTest, APlacementThatDidNotFillIsTriedAgain) {
  NetworkBRig rig;
  rig.Set(AdNetworkId::NetworkB, "fill", "0");
  rig.network.Initialize(kGameId, false);
  rig.RunSeconds(0.5);
  EXPECT_EQ(rig.Seen(),
            (std::vector<std::string>{"error Placement 'rewardedVideo': No fill", "error Placement 'video': No fill"}))
      << "got " << Listed(rig.Seen());
  rig.Set(AdNetworkId::NetworkB, "fill", "1");
  // Retried one second after the failure, answered half a second later.
  rig.RunFrames(89);
  // The retry is due 60 frames after the failure and its answer 30 frames later, 90 in all; after
  // 89 nothing may be ready yet.
  EXPECT_FALSE(rig.network.IsReady("video"));
  rig.RunFrames(1);
  EXPECT_TRUE(rig.network.IsReady("video"));
  EXPECT_TRUE(rig.network.IsReady("rewardedVideo"));
}

TEST(NetworkBTest, AShowFinishesAsTheViewerActedAndThePlacementLoadsAgain) {
  struct Case {
    const char* action;
    const char* result;
  } cases[] = {{"watch", "finished"}, {"skip", "skipped"}, {"close", "skipped"}, {"click", "skipped"}};
  // Each case gets a rig of its own, so the journal and the list of shown ads start empty. Only
  // watching to the end counts as finished; a click ends as skipped, like closing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    NetworkBRig rig;
    rig.Set(AdNetworkId::NetworkB, "viewer", c.action);
    rig.network.Initialize(kGameId, false);
    rig.RunSeconds(0.5);
    rig.network.Show("rewardedVideo");
    // The show uses up the loaded ad at once, before a frame has run.
    EXPECT_FALSE(rig.network.IsReady("rewardedVideo"));
    rig.RunSeconds(1);
    const std::vector<std::string> expected{"ready rewardedVideo", "ready video", "start rewardedVideo",
                                            std::string("finish rewardedVideo ") + c.result};
    const std::vector<std::string> seen = rig.Seen();
    // Must stop the test when it fails, because the next comparison takes the first four entries
    // by iterator. Only those four are compared, since the reload after the show may already have
    // added a ready line of its own.
    ASSERT_GE(seen.size(), expected.size()) << "got " << Listed(seen);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), expected) << "got " << Listed(seen);
    rig.RunSeconds(0.5);
    EXPECT_TRUE(rig.network.IsReady("rewardedVideo")) << "expected the placement loaded again after the show";
    ASSERT_EQ(rig.networks.Shown().size(), 1u);
    EXPECT_EQ(rig.networks.Shown()[0].placement, "rewardedVideo");
    EXPECT_EQ(rig.networks.Shown()[0].kind, AdKind::rewardedVideo);
  }
}

TEST(NetworkBTest, APlacementThatIsNotReadyFinishesAsFailed) {
  NetworkBRig rig;
  // Shown before Initialize, then straight after it while nothing has loaded, and last with a
  // placement the network does not keep: all three end as failed, with no start line before them.
  rig.network.Show("video");
  rig.network.Initialize(kGameId, false);
  rig.network.Show("video");
  rig.RunSeconds(0.5);
  rig.network.Show("banner");
  // Runs one more frame before the journal is read, so that the answer to the last Show has had a
  // frame to arrive in.
  rig.RunFrames(1);
  EXPECT_EQ(rig.Seen(), (std::vector<std::string>{"finish video failed", "finish video failed", "ready rewardedVideo",
                                                  "ready video", "finish banner failed"}))
      << "got " << Listed(rig.Seen());
  EXPECT_TRUE(rig.networks.Shown().empty());
}

TEST(NetworkBTest, ARemovedListenerHearsNothingMore) {
  NetworkBRig rig;
  AdsJournal other;
  JournalListener second(other);
  rig.network.AddListener(second);
  rig.network.Initialize(kGameId, false);
  // The rig's destructor removes the same listener again, so RemoveListener has to accept one that
  // is no longer on the list.
  rig.network.RemoveListener(rig.listener);
  rig.RunSeconds(0.5);
  EXPECT_TRUE(rig.Seen().empty()) << "got " << Listed(rig.Seen());
  EXPECT_EQ(other.Entries().size(), 2u) << "expected the listener still registered to hear both placements";
  // The second listener is declared after the rig and so is destroyed before it; left registered,
  // it would leave the network with a reference to a dead object.
  rig.network.RemoveListener(second);
}

}  // namespace
