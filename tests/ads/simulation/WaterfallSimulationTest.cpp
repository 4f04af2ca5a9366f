/*
 * Runs whole simulated play sessions and checks the report on them: which source served each ad
 * slot, which slots were skipped or dropped, and what became of the requests for a rewarded
 * resume. A test takes the plain setup from Config, changes a few values in its document, networks
 * or play mix, and calls Run. Chances of 0 and 1 make most results exact, so expected counts
 * follow from 3 sessions of 5 races. MixedPlay brings real chance in, for checks on sums that must
 * balance and on the seed.
 */
#include "ads/simulation/WaterfallSimulation.h"

#include "platform/ads/NetworkA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A document read whole with no start threshold and no pause, on networks with valid ids, played by
// a player who wins every race: every slot is a level-complete slot that asks its entry's waterfall.
WaterfallConfig Config(std::vector<float> adsOrder, int internalAdsActive) {
  WaterfallConfig config;
  AdsetupValues& document = config.document;
  document.adsOrderData = std::move(adsOrder);
  document.rewardedAdsOrderData = {0, 1, 2};
  document.internalAdsActive = internalAdsActive;
  document.LC_delay = 1.5f;
  document.LF_Delay = 1.0f;
  document.showAdFromIndex = "0";
  // With no delay between ads, the pause can't drop a slot unless a test sets one.
  config.adDelay = 0;
  config.ads.networkAID = std::string(NetworkA::kTestInterstitialAdUnitId);
  config.ads.networkARewardedID = std::string(NetworkA::kTestRewardedAdUnitId);
  config.ads.networkBID = "1000001";
  config.ads.networkCID = "0a1b2c3d";
  // 5 races in each of 3 sessions, all won and none crashed, give the 15 level-complete slots that
  // the counts below start from.
  config.mix.racesPerSession = 5;
  config.mix.winChance = 1.0;
  config.mix.crashChance = 0.0;
  config.sessions = 3;
  return config;
}

// Returns void because a gtest ASSERT needs that. A refused setting ends this helper only; the
// calling test is marked failed but runs on.
void SetEvery(WaterfallConfig& config, const std::string& key, const std::string& value) {
  for (AdNetworkId id : kAdNetworkIds) ASSERT_FALSE(ApplyAdSetting(config.networks.For(id), key, value));
}

struct OneSourceCase {
  const char* name;
  std::vector<float> adsOrder;
  int internalAdsActive;
  AdSource expected;
};

TEST(WaterfallSimulationTest, AnOrderNamingOneSourceIsServedByItWhenItFills) {
  // In an order, 1 stands for NetworkB, 2 for NetworkC and 3 for the in-house ad. The NetworkC row
  // also has in-house ads active, which shows that they don't step in while the named network
  // fills.
  const OneSourceCase cases[] = {
      {"all NetworkB", {1, 1, 1, 1}, 0, AdSource::NetworkB},
      {"all NetworkC", {2, 2, 2, 2}, 1, AdSource::NetworkC},
      {"all in-house", {3, 3, 3, 3}, 1, AdSource::inHouse},
  };
  for (const OneSourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SimulationReport report = WaterfallSimulation(Config(c.adsOrder, c.internalAdsActive)).Run();
    const SlotReport& slots = report.levelComplete;
    EXPECT_EQ(slots.Asked(), 15) << "expected every slot of 3 sessions of 5 won races asked, got " << slots.Asked();
    // Asked and served must agree, so a single slot passed on to another source fails the case.
    EXPECT_EQ(slots.Served(c.expected), slots.Asked())
        << "expected every slot served by " << AdSourceName(c.expected) << ", got " << slots.Json().dump();
  }
}

TEST(WaterfallSimulationTest, EachWaterfallShowsWhereTheSlotsItAskedWent) {
  WaterfallConfig networkCDry = Config({2, 2, 2, 2}, 1);
  // NetworkC is still named by every entry but has nothing to show, so each of its 15 slots moves
  // on along the waterfall.
  ASSERT_FALSE(ApplyAdSetting(networkCDry.networks.For(AdNetworkId::NetworkC), "fill", "0"));
  const SlotReport slots = WaterfallSimulation(networkCDry).Run().levelComplete;
  EXPECT_EQ(slots.Asked(AdSource::NetworkC), 15);
  // The first argument is the source the entry named, the second the one that showed the ad.
  EXPECT_EQ(slots.Served(AdSource::NetworkC, AdSource::inHouse), 15)
      << "expected NetworkC's slots served in-house, got " << slots.Json().dump();

  // 5 names no source, so no waterfall is asked. Such slots are counted in noSource, apart from
  // Served(AdSource::none), which counts slots that were asked and found nothing ready.
  const SlotReport unnamed = WaterfallSimulation(Config({5, 5, 5, 5}, 1)).Run().levelComplete;
  EXPECT_EQ(unnamed.noSource, 15) << "expected an entry naming no source filed as such, got " << unnamed.Json().dump();
  EXPECT_EQ(unnamed.Served(AdSource::none), 0) << "expected no slot filed as nothing ready";
}

TEST(WaterfallSimulationTest, AdsPerSessionTheTimeBetweenThemAndWhyANetworkStaysBlocked) {
  const SessionAdsReport everyRace = WaterfallSimulation(Config({1, 1, 1, 1}, 0)).Run().sessionAds;
  EXPECT_EQ(everyRace.adsPerSession, (std::vector<int>{5, 5, 5}));
  // 5 ads leave 4 gaps, and the time from one session to the next isn't counted: 3 * 4 = 12 rather
  // than 14.
  ASSERT_EQ(everyRace.secondsBetweenAds.size(), 3u * 4u);
  for (double gap : everyRace.secondsBetweenAds) EXPECT_GT(gap, 10.0) << "expected a race between two ads";
  EXPECT_EQ(everyRace.networkABlocked.sessions, 0);
  EXPECT_EQ(everyRace.networkANeverRequested, 3) << "expected no NetworkA request from an order without it";

  // The first race start requests a NetworkA interstitial, which does not fill: from then on the
  // mediator takes the request as pending and never asks again.
  WaterfallConfig dry = Config({0, 0, 0, 0}, 0);
  ASSERT_FALSE(ApplyAdSetting(dry.networks.For(AdNetworkId::NetworkA), "fill", "0"));
  const SimulationReport report = WaterfallSimulation(dry).Run();
  EXPECT_EQ(report.sessionAds.networkABlocked.sessions, 3);
  // One entry per session: each was found blocked at its first slot, and the mean of 1, 1 and 1 is
  // the "1.0 on average" in the text below.
  EXPECT_EQ(report.sessionAds.networkABlocked.firstSlots, (std::vector<int>{1, 1, 1}));
  EXPECT_NE(report.Text().find("NetworkA failed to load an interstitial and stayed blocked for the rest of the "
                               "session in 3 of 3 sessions, found so at slot 1.0 on average"),
            std::string::npos)
      << report.Text();
}

struct ThresholdCase {
  const char* showAdFromIndex;
  int skippedPerSession;
};

TEST(WaterfallSimulationTest, StartThresholdSkipsTheFirstSlotsOfEverySession) {
  // The value is the first slot that may show an ad, counted from 1: "3" skips slots 1 and 2. "0"
  // and "1" skip none, and "abc", being no number, acts like 0. "7" lies beyond the 5 slots of a
  // session, so 5 are skipped and not 6.
  const ThresholdCase cases[] = {{"3", 2}, {"1", 0}, {"0", 0}, {"abc", 0}, {"7", 5}};
  for (const ThresholdCase& c : cases) {
    SCOPED_TRACE(std::string("showAdFromIndex \"") + c.showAdFromIndex + "\"");
    WaterfallConfig config = Config({1, 1, 1, 1}, 0);
    config.document.showAdFromIndex = c.showAdFromIndex;
    const SlotReport slots = WaterfallSimulation(config).Run().levelComplete;
    EXPECT_EQ(slots.skipped, 3 * c.skippedPerSession) << "expected " << c.skippedPerSession << " skipped per session";
    // For "3" this is 15 - 3 * 2 = 9, and for "7" it is 0.
    EXPECT_EQ(slots.Served(AdSource::NetworkB), 15 - 3 * c.skippedPerSession) << "expected the other slots served";
  }
}

TEST(WaterfallSimulationTest, PauseDropsSlotsInsideAdDelayOnceTheFirstShortPauseIsOver) {
  // The mediator's first frame takes AdtoAdDelay before the document has set it, so the first pause
  // of a run lasts 1 s; only from the second slot on does the 1000-s pause hold.
  WaterfallConfig config = Config({1, 1, 1, 1}, 0);
  config.adDelay = 1000;
  const SlotReport slots = WaterfallSimulation(config).Run().levelComplete;
  // Slot 1 is asked, and slot 2 comes after the short first pause. Slots 3 to 5 fall inside the
  // 1000 s, so each session has 2 asked and 3 dropped, and the next session starts with the short
  // pause again.
  EXPECT_EQ(slots.Asked(), 3 * 2) << "expected two slots asked per session";
  EXPECT_EQ(slots.dropped, 3 * 3) << "expected the three later slots of each session dropped";
}

TEST(WaterfallSimulationTest, NothingFillingEndsEveryResumeRequestInAToast) {
  // The order names all four sources. In-house ads are switched off, since the fill setting
  // reaches only the networks and entry 3 would otherwise still be served.
  WaterfallConfig config = Config({0, 1, 2, 3}, 0);
  SetEvery(config, "fill", "0");
  // Every race crashes and every crash asks for a resume, which gives the test its requests.
  config.mix.crashChance = 1.0;
  config.mix.resumeChance = 1.0;
  const SimulationReport report = WaterfallSimulation(config).Run();
  const RewardedReport& rewarded = report.rewarded;
  // Without this check the equalities below would also hold for a run with no request at all.
  ASSERT_GT(rewarded.requests, 0) << "expected resume requests after the crashes";
  EXPECT_EQ(rewarded.toasts, rewarded.requests) << "expected a toast for each request, got " << rewarded.Json().dump();
  EXPECT_EQ(rewarded.paidResumes, 0);
  const SlotReport& fails = report.levelFail;
  // An asked slot that found nothing is counted under AdSource::none, so a failed waterfall still
  // shows up in the report.
  EXPECT_EQ(fails.Served(AdSource::none), fails.Asked()) << "expected no interstitial, got " << fails.Json().dump();
}

struct ResumeCase {
  const char* watch;
  const char* viewer;
  bool paid;
};

// What decides is how the viewer ends the video. Skipping or closing a 1 s video pays nothing,
// while watching for 3 s or even 30 s pays, although both exceed the 2 s window: time spent in the
// ad doesn't use up game time.
TEST(WaterfallSimulationTest, AResumeIsPaidOnlyByAVideoWatchedToTheEndInsideTheWindow) {
  // The resume button opens a window of 2 s of game time for the reward.
  const ResumeCase cases[] = {
      {"1", "watch", true}, {"1", "skip", false}, {"1", "close", false}, {"3", "watch", true}, {"30", "watch", true}};
  for (const ResumeCase& c : cases) {
    SCOPED_TRACE(std::string("watch ") + c.watch + ", viewer " + c.viewer);
    WaterfallConfig config = Config({1, 1, 1, 1}, 0);
    SetEvery(config, "watch", c.watch);
    SetEvery(config, "viewer", c.viewer);
    config.mix.crashChance = 0.5;
    config.mix.resumeChance = 1.0;
    const RewardedReport rewarded = WaterfallSimulation(config).Run().rewarded;
    ASSERT_GT(rewarded.requests, 0);
    // Served means that a video was shown, whether or not it was watched. Checking it first makes
    // an unpaid resume below the viewer's doing and not that of a missing ad.
    EXPECT_EQ(rewarded.Served(), rewarded.requests) << "expected every request served, got " << rewarded.Json().dump();
    EXPECT_EQ(rewarded.paidResumes, c.paid ? rewarded.requests : 0) << "got " << rewarded.Json().dump();
  }
}

// Random play on networks that fill now and then.
WaterfallConfig MixedPlay(std::uint32_t seed) {
  WaterfallConfig config = Config({0, 1, 2, 3}, 1);
  // Skips the first slot of each session; together with the 25 s delay and the low fill this
  // brings skipped, dropped, served and empty slots into one run.
  config.document.showAdFromIndex = "2";
  config.adDelay = 25;
  SetEvery(config, "fill", "0.4");
  SetEvery(config, "watch", "1");
  // Replaces the mix set by Config, which wins every race, with the default chances, so that
  // losses and crashes can occur.
  config.mix = PlayMix{};
  config.sessions = 6;
  config.seed = seed;
  return config;
}

// Checks balances instead of fixed numbers: each total is compared with a count of races or
// crashes kept separately, so a slot filed twice or not at all shows up whatever the seed.
TEST(WaterfallSimulationTest, EverySlotAndRequestIsFiledOnce) {
  const SimulationReport report = WaterfallSimulation(MixedPlay(1)).Run();
  EXPECT_EQ(report.levelComplete.Total(), report.won) << "expected one level-complete slot per won race";
  EXPECT_EQ(report.levelFail.Total(), report.lost + report.gaveUp)
      << "expected one level-fail slot per race lost to the opponent or given up";
  const RewardedReport& r = report.rewarded;
  // A request ends in one of three ways: a video is shown, a toast appears, or nothing happens.
  EXPECT_EQ(r.Served() + r.toasts + r.nothing, r.requests) << "got " << r.Json().dump();
  // A crash either leads to a paid resume or ends its race. A resume that was asked for but not
  // paid therefore counts among the races ended by a crash.
  EXPECT_EQ(report.crashes, r.paidResumes + report.endedByCrash) << "expected each crash resumed or ending its race";
}

// Compares the complete JSON of the reports, so one differing count is enough. Each run uses a
// newly built simulation, and equal results for seed 1 also show that nothing is carried over from
// the run before.
TEST(WaterfallSimulationTest, TheSameSeedGivesTheSameReport) {
  const nlohmann::json first = WaterfallSimulation(MixedPlay(1)).Run().Json();
  const nlohmann::json again = WaterfallSimulation(MixedPlay(1)).Run().Json();
  const nlohmann::json other = WaterfallSimulation(MixedPlay(2)).Run().Json();
  EXPECT_EQ(first, again) << "expected " << first.dump() << ", got " << again.dump();
  EXPECT_NE(first, other) << "expected another seed to play otherwise";
}

}  // namespace
