/*
 * Checks when an ad slot may ask a source and which source it asks. A slot has to get past the
 * start threshold, the connection check and the pause after the slot before it. It then takes the
 * entry of adsOrderData at the cursor, GameEnumsData::adsOrder, and moves the cursor on. The tests
 * set the reader's values, call ShowAd or RunActions, let simulated time pass and compare the
 * calls recorded by the scripted networks.
 */
#include "ads/MediatorFixture.h"

#include <gtest/gtest.h>

namespace {

class AdScriptPacingTest : public MediatorFixture {
protected:
  // Every slot that passes both gates asks NetworkB, which shows: the count of shows is the count of
  // slots that got through.
  void EveryEntryNetworkB() {
    // Entry 1 asks NetworkB first, and a ready video makes it show at once, so no other source
    // gets a turn.
    reader->adsOrderData = {1, 1, 1, 1};
    networkB.ready["video"] = true;
  }
  int NetworkBShows() const { return static_cast<int>(std::count(calls.begin(), calls.end(), "B show video")); }
};

struct ThresholdCase {
  const char* showAdFromIndex;
  // For each of four slots, two seconds apart, whether it asked a source.
  std::vector<bool> asked;
};

// With threshold 3 the counter starts at 1: the first slot is skipped and makes it 2, the second
// makes it 3, and the third asks. Text that is no number, such as "abc", holds nothing back.
TEST_F(AdScriptPacingTest, StartThresholdSkipsTheFirstSlotsOfTheRun) {
  const ThresholdCase cases[] = {
      {"3", {false, false, true, true}}, {"1", {true, true, true, true}}, {"0", {true, true, true, true}},
      {"abc", {true, true, true, true}}, {"", {true, true, true, true}},
  };
  EveryEntryNetworkB();
  for (const ThresholdCase& c : cases) {
    // The counter is static and grows with each skipped slot, so every case has to start it again
    // at 1.
    GameEnumsData::showAdFromIndex = 1;
    reader->showAdFromIndex = c.showAdFromIndex;
    mediator->RunActions(AdScript::myPage::menu, 1);
    for (std::size_t slot = 0; slot < c.asked.size(); ++slot) {
      const int before = NetworkBShows();
      mediator->ShowAd();
      EXPECT_EQ(NetworkBShows() > before, c.asked[slot])
          << "threshold \"" << c.showAdFromIndex << "\", slot " << slot + 1 << ": expected asked " << c.asked[slot];
      // Long enough for the pause after a shown slot to end; otherwise the next slot would be
      // dropped for a reason this test isn't about.
      RunSeconds(2.0);
    }
  }
}

TEST_F(AdScriptPacingTest, OfflineSlotsAreSkippedAndCounted) {
  EveryEntryNetworkB();
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  mediator->ShowAd();
  mediator->ShowAd();
  // The counter goes from 1 to 3, so offline slots use up the start threshold as well.
  EXPECT_EQ(GameEnumsData::showAdFromIndex, 3) << "expected two counted skips";
  EXPECT_EQ(NetworkBShows(), 0);
  EXPECT_EQ(GameEnumsData::adsOrder, 0) << "expected the cursor to stay";
}

TEST_F(AdScriptPacingTest, SlotInsideThePauseIsDroppedWithoutAdvancingTheCursor) {
  reader->adsOrderData = {1, 2, 0, 3};
  networkB.ready["video"] = true;
  mediator->AdtoAdDelay = 5;
  // Holds the seconds left of the pause and is refilled from AdtoAdDelay when a pause ends, so the
  // first pause needs its own value here.
  mediator->networkATimer = 5;

  mediator->ShowAd();
  ASSERT_EQ(GameEnumsData::adsOrder, 1);
  // Half a second before the 5 s pause ends. The further 0.6 s below bring the time to 5.1 s, just
  // past it.
  RunSeconds(4.5);
  mediator->ShowAd();
  EXPECT_EQ(GameEnumsData::adsOrder, 1) << "expected the dropped slot to leave the cursor at 1";
  EXPECT_EQ(NetworkBShows(), 1);
  EXPECT_FALSE(mediator->istimerShowAd);

  RunSeconds(0.6);
  EXPECT_TRUE(mediator->istimerShowAd) << "expected the pause over after 5 s";
  EXPECT_EQ(mediator->networkATimer, 5) << "expected the pause reset to AdtoAdDelay";
  mediator->ShowAd();
  EXPECT_EQ(GameEnumsData::adsOrder, 2);
}

// AdtoAdDelay is left alone here. The slot stays closed at 0.9 s and is open again at 1.1 s.
TEST_F(AdScriptPacingTest, PauseLastsAtLeastOneSecondWithoutADelay) {
  EveryEntryNetworkB();
  mediator->ShowAd();
  RunSeconds(0.9);
  EXPECT_FALSE(mediator->istimerShowAd);
  RunSeconds(0.2);
  EXPECT_TRUE(mediator->istimerShowAd);
}

// One race and its ad slot: the race start pre-loads, the slot at its end asks.
struct RaceCase {
  CallList atRaceStart;
  CallList atSlot;
};

// Entries 0, 1 and 2 stand for NetworkA, NetworkB and NetworkC. A race start looks at the entry
// its slot will use: race 3 meets entry 0 and loads A, race 4 meets entry 2 and loads C. Race 5
// wraps round to the first entry, where B needs no pre-load.
TEST_F(AdScriptPacingTest, AdsOrderRunsOverItsFirstFourEntriesWithThePreloads) {
  reader->adsOrderData = {1, 1, 0, 2};
  // Also keeps race 3 to a single call: with B not ready, showing A would load C as well.
  networkB.ready["video"] = true;
  networkA.nextLoaded = true;
  const RaceCase races[] = {
      {{}, {"B show video"}},   {{}, {"B show video"}}, {{"A load"}, {"A show"}},
      {{"C load"}, {"C show"}}, {{}, {"B show video"}},
  };
  mediator->RunActions(AdScript::myPage::menu, 1);
  int race = 1;
  for (const RaceCase& expected : races) {
    calls.clear();
    mediator->RunActions(AdScript::myPage::inGame, race);
    EXPECT_EQ(calls, expected.atRaceStart)
        << "race " << race << ": expected " << CallsText(expected.atRaceStart) << ", got " << CallsText(calls);
    // Plays the part of the finished download: NetworkC has an advertisement ready only if the
    // race start asked for one.
    networkC.interstitialReady = AdScript::isNetworkCAdLoaded;
    calls.clear();
    mediator->ShowAd();
    EXPECT_EQ(calls, expected.atSlot) << "slot " << race << ": expected " << CallsText(expected.atSlot) << ", got "
                                      << CallsText(calls);
    RunSeconds(2.0);
    ++race;
  }
}

// The cursor wraps after 3 however long the list is, so the fifth slot uses the first entry again.
TEST_F(AdScriptPacingTest, FifthEntryIsNeverUsed) {
  reader->adsOrderData = {0, 1, 2, 3, 1};
  std::vector<int> cursors;
  for (int slot = 0; slot < 5; ++slot) {
    cursors.push_back(GameEnumsData::adsOrder);
    mediator->ShowAd();
    RunSeconds(2.0);
  }
  EXPECT_EQ(cursors, (std::vector<int>{0, 1, 2, 3, 0}));
}

// Unlike an offline or a dropped slot, one without a list counts as used: the cursor moves from 0
// to 1 and the pause begins.
TEST_F(AdScriptPacingTest, NoListAsksNoSourceButStartsThePause) {
  networkB.ready["video"] = true;
  mediator->ShowAd();
  EXPECT_TRUE(calls.empty()) << "expected no source asked, got " << CallsText(calls);
  EXPECT_FALSE(mediator->istimerShowAd);
  EXPECT_EQ(GameEnumsData::adsOrder, 1);
}

TEST_F(AdScriptPacingTest, EntriesThatAreNoSourceNumberAskNoSource) {
  // A fraction, a value beyond int and a negative fraction name no source; the fourth entry does.
  reader->adsOrderData = {1.5f, 3.0e9f, -0.5f, 1.0f};
  // Both networks could show, so cutting 1.5 down to 1 or -0.5 to 0 would be seen as a call. The
  // three entries still move the cursor, which is how slot 4 reaches the last one.
  networkB.ready["video"] = true;
  networkA.nextLoaded = true;
  for (int slot = 1; slot <= 3; ++slot) {
    calls.clear();
    mediator->ShowAd();
    EXPECT_TRUE(calls.empty()) << "slot " << slot << ": expected no source asked, got " << CallsText(calls);
    RunSeconds(2.0);
  }
  calls.clear();
  mediator->ShowAd();
  EXPECT_EQ(calls, (CallList{"B show video"})) << "slot 4: expected B show video, got " << CallsText(calls);
}

TEST_F(AdScriptPacingTest, LevelEndsRunTheSlotAfterTheirDelays) {
  reader->adsOrderData = {1, 1, 1, 1};
  reader->LC_delay = 1.5f;
  networkB.ready["video"] = true;
  mediator->RunActions(AdScript::myPage::levelComplete, 5);
  // Just short of the 1.5 s delay; the next 0.2 s carry the time to 1.6 s.
  RunSeconds(1.4);
  EXPECT_TRUE(calls.empty()) << "expected nothing before 1.5 s, got " << CallsText(calls);
  RunSeconds(0.2);
  EXPECT_EQ(calls, (CallList{"B show video"}));
}

TEST_F(AdScriptPacingTest, EveryPageReportsOneProgressionEvent) {
  struct PageCase {
    AdScript::myPage page;
    int level;
    const char* expected;
  };
  const PageCase pages[] = {
      {AdScript::myPage::menu, 1, "Start:My_Menu1"},
      {AdScript::myPage::upgrade, 1, "Start:My_Upgrade1"},
      {AdScript::myPage::levelSelection, 1, "Start:My_Levelselection1"},
      {AdScript::myPage::inGame, 3, "Start:My_InGame3"},
      {AdScript::myPage::levelComplete, 3, "Complete:My_LevelComplete3"},
      {AdScript::myPage::levelFail, 4, "Fail:My_LevelFail4"},
      {AdScript::myPage::PrelevelFail, 4, "Fail:My_PreLevelFail4"},
  };
  for (const PageCase& c : pages) {
    // Starts each page with an empty event list, so that a size of one means one event for this
    // page.
    Analytics::Install(nullptr);
    mediator->RunActions(c.page, c.level);
    ASSERT_EQ(Analytics::Events().size(), 1u) << c.expected;
    EXPECT_EQ(Analytics::Events().front().ToString(), c.expected);
  }
  Analytics::Install(nullptr);
  mediator->RunActions(static_cast<AdScript::myPage>(7), 1);
  EXPECT_TRUE(Analytics::Events().empty()) << "expected no event for an unknown page";
}

// PrelevelFail reports its progression event but runs no slot, even with a video ready and three
// seconds to wait.
TEST_F(AdScriptPacingTest, CrashReportsNoAdSlot) {
  reader->adsOrderData = {1, 1, 1, 1};
  networkB.ready["video"] = true;
  mediator->RunActions(AdScript::myPage::PrelevelFail, 2);
  RunSeconds(3.0);
  EXPECT_TRUE(calls.empty()) << "expected no slot, got " << CallsText(calls);
}

}  // namespace
