/*
 * Checks the order in which the sources stand in for one another when the one a slot prefers can't
 * show. Each Priority_ method starts its own waterfall, and the table fixes its shows, its loads,
 * the delayed calls it leaves behind and the opening of the internal advertisement. The later
 * tests follow NetworkA's interstitial object through show, delayed destruction and the next
 * request, and the flag that NetworkC leaves after standing in for NetworkB. The ad flags are
 * static and outlive a mediator call, so the table sets them again for each row.
 */
#include "ads/MediatorFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

// `none` means there is no interstitial object at all, `notLoaded` an object whose load hasn't
// finished. The A-first waterfall treats them differently: only without an object does it ask
// NetworkC and plan a new request.
enum class NetworkAState { none, notLoaded, loaded };
enum class Pending { none, LoadNetworkCAd, RequestInterstitialAds };

struct WaterfallCase {
  const char* name;
  // The waterfall to start, numbered like the adsOrderData entries: 0 NetworkA, 1 NetworkB, 2
  // NetworkC, 3 internal.
  int entry;
  NetworkAState networkA;
  bool networkBReady;
  bool networkCReady;
  bool internalOn;
  // The value of shownNetworkCAlterToNetworkB before the call. Set, it makes a C-first slot turn
  // to NetworkA even though NetworkC is ready.
  bool flagBefore;
  CallList shown;
  // Seconds after which the internal advertisement opens; none when it never does.
  std::optional<double> internalAfter;
  bool flagAfter;
  Pending pending;
  double pendingDelay;
};

constexpr int kDelay = 25;
constexpr double kHalf = 12.0;
// About 17.86 s, the wait before a new NetworkA request when there was no interstitial object.
constexpr double kRetry = kDelay / 1.4;

class AdScriptWaterfallTest : public MediatorFixture {
protected:
  void Run(const WaterfallCase& c) {
    switch (c.entry) {
      case 0: mediator->Priority_NetworkA(); break;
      case 1: mediator->Priority_NetworkB(); break;
      case 2: mediator->Priority_NetworkCAds(); break;
      default: mediator->Priority_InternalAds(); break;
    }
  }

  // With Pending::none the question turns round: it answers whether either delayed call is
  // waiting, so a row that expects none checks for false.
  bool IsPending(Pending pending) const {
    switch (pending) {
      case Pending::LoadNetworkCAd: return mediator->IsCallPending(&AdScript::LoadNetworkCAd);
      case Pending::RequestInterstitialAds: return mediator->IsCallPending(&AdScript::RequestInterstitialAds);
      case Pending::none: break;
    }
    return mediator->IsCallPending(&AdScript::LoadNetworkCAd) ||
           mediator->IsCallPending(&AdScript::RequestInterstitialAds);
  }
};

TEST_F(AdScriptWaterfallTest, EachWaterfallFallsBackInItsOwnOrder) {
  using A = NetworkAState;
  // One case a row, as the table reads best.
  // clang-format off
  const WaterfallCase cases[] = {
      {"0: A loaded, B not ready", 0, A::loaded, false, false, true, false, {"A show", "C load"}, {}, false,
       Pending::LoadNetworkCAd, kHalf},
      {"0: A loaded, B ready", 0, A::loaded, true, false, true, false, {"A show"}, {}, false, Pending::none, 0},
      {"0: A not loaded, B ready", 0, A::notLoaded, true, true, true, false, {"B show video"}, {}, false,
       Pending::none, 0},
      {"0: A not loaded, C ready is not asked", 0, A::notLoaded, false, true, true, false, {}, 1.0, false,
       Pending::none, 0},
      {"0: A not loaded, internal off", 0, A::notLoaded, false, true, false, false, {}, {}, false, Pending::none, 0},
      {"0: no A, B ready", 0, A::none, true, true, true, false, {"B show video"}, {}, false,
       Pending::RequestInterstitialAds, kRetry},
      {"0: no A, C ready", 0, A::none, false, true, true, false, {"C show"}, {}, false,
       Pending::RequestInterstitialAds, kRetry},
      {"0: no A, nothing ready", 0, A::none, false, false, true, false, {"C load"}, 2.0, false,
       Pending::RequestInterstitialAds, kRetry},
      {"1: B ready", 1, A::loaded, true, true, true, false, {"B show video"}, {}, false, Pending::none, 0},
      {"1: C stands in", 1, A::loaded, false, true, true, false, {"C show"}, {}, true,
       Pending::RequestInterstitialAds, kHalf},
      {"1: internal at once", 1, A::loaded, false, false, true, false, {}, 0.0, false, Pending::none, 0},
      {"1: nothing", 1, A::loaded, false, false, false, false, {}, {}, false, Pending::none, 0},
      {"2: C ready, internal value 0", 2, A::loaded, true, true, false, false, {"C show"}, {}, false,
       Pending::RequestInterstitialAds, kHalf},
      {"2: C ready, internal value 1", 2, A::loaded, true, true, true, false, {"C show"}, {}, false, Pending::none, 0},
      {"2: flag set, A loaded", 2, A::loaded, true, true, true, true, {"A show"}, {}, false, Pending::none, 0},
      {"2: C not ready, A not loaded, B ready", 2, A::notLoaded, true, false, true, false, {"B show video"}, {},
       false, Pending::none, 0},
      {"2: C not ready, A not loaded, nothing", 2, A::notLoaded, false, false, true, false, {}, 1.0, false,
       Pending::none, 0},
      {"2: no A object, B is not asked", 2, A::none, true, false, true, true, {}, 1.0, false, Pending::none, 0},
      {"2: no A object, internal off", 2, A::none, true, false, false, false, {}, {}, false, Pending::none, 0},
      {"3: internal on", 3, A::loaded, true, true, true, false, {}, 1.0, false, Pending::none, 0},
      {"3: internal off, A loaded", 3, A::loaded, true, true, false, false, {"A show"}, {}, false, Pending::none, 0},
      {"3: internal off, B ready", 3, A::notLoaded, true, true, false, false, {"B show video"}, {}, false,
       Pending::none, 0},
      {"3: nothing, C is not asked", 3, A::none, false, true, false, false, {}, {}, false, Pending::none, 0},
  };
  // clang-format on
  for (const WaterfallCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Static flags and the interstitial keep what the row before left in them, so each row starts
    // from a known state.
    AdScript::isNetworkCAdLoaded = false;
    AdScript::isNetworkAInterstitialAdLoaded = false;
    AdScript::shownNetworkCAlterToNetworkB = c.flagBefore;
    mediator->interstitial = nullptr;
    // A row with `none` keeps the null pointer set above; the others get an object that is loaded
    // or not.
    if (c.networkA != A::none) GiveNetworkAInterstitial(c.networkA == A::loaded);
    networkB.ready["video"] = c.networkBReady;
    networkC.interstitialReady = c.networkCReady;
    reader->internalAdsActive = c.internalOn ? 1 : 0;
    mediator->AdtoAdDelay = kDelay;
    internalPopup->SetActive(false);
    calls.clear();

    Run(c);
    // Read before any time passes, so the list holds only what the waterfall did within the call
    // and nothing from its delayed calls.
    EXPECT_EQ(calls, c.shown) << "expected " << CallsText(c.shown) << ", got " << CallsText(calls);
    EXPECT_EQ(AdScript::shownNetworkCAlterToNetworkB, c.flagAfter);

    if (c.pending == Pending::none) {
      EXPECT_FALSE(IsPending(Pending::none)) << "expected no delayed request or load";
    } else {
      // Stops 0.1 s early and then goes 0.1 s past the time, which pins the delayed call to a
      // window of 0.2 s.
      RunSeconds(c.pendingDelay - 0.1);
      EXPECT_TRUE(IsPending(c.pending)) << "expected the delayed call still pending before " << c.pendingDelay << " s";
      RunSeconds(0.2);
      EXPECT_FALSE(IsPending(c.pending)) << "expected the delayed call run after " << c.pendingDelay << " s";
    }

    if (c.internalAfter) {
      // A row with a delayed call has already run past the opening time above: 17.96 s against 2 s
      // when nothing was ready. Only the open page can still be checked there, not the moment it
      // opened.
      if (c.pending == Pending::none) {
        // An opening at 0 s has no earlier moment to check.
        if (*c.internalAfter > 0) {
          RunSeconds(*c.internalAfter - 0.1);
          EXPECT_FALSE(internalPopup->ActiveSelf()) << "expected the internal ad closed before " << *c.internalAfter;
        }
        RunSeconds(0.2);
      }
      EXPECT_TRUE(internalPopup->ActiveSelf()) << "expected the internal ad open after " << *c.internalAfter << " s";
    } else {
      // Longer than the latest opening in the table, 2 s.
      RunSeconds(3.0);
      EXPECT_FALSE(internalPopup->ActiveSelf()) << "expected no internal ad";
    }
    RunSeconds(11.0);  // the shown NetworkA object's destruction and every delayed call are behind
  }
}

TEST_F(AdScriptWaterfallTest, ShownNetworkAInterstitialIsDestroyedTenSecondsLater) {
  const auto ad = GiveNetworkAInterstitial(true);
  AdScript::isNetworkAInterstitialAdLoaded = true;
  // Keeps the A-first waterfall from planning a NetworkC load, which it does when B isn't ready.
  networkB.ready["video"] = true;
  mediator->Priority_NetworkA();
  EXPECT_FALSE(AdScript::isNetworkAInterstitialAdLoaded) << "expected a new request allowed after the show";
  RunSeconds(9.9);
  EXPECT_FALSE(ad->destroyed);
  RunSeconds(0.2);
  EXPECT_TRUE(ad->destroyed);
  // The field isn't cleared, so a non-null interstitial doesn't mean a usable one. The request
  // below has to replace it.
  EXPECT_EQ(mediator->interstitial, ad) << "expected the field to keep the destroyed object";

  calls.clear();
  mediator->RequestInterstitialAds();
  EXPECT_EQ(calls, (CallList{"A load"}));
  EXPECT_NE(mediator->interstitial, ad) << "expected a new object for the next request";
  mediator->RequestInterstitialAds();
  EXPECT_EQ(calls, (CallList{"A load"})) << "expected a second request without a show to do nothing";
}

struct NextRaceCase {
  // From the NetworkA show of a level-complete slot to the next race's start, and that race's length.
  double nextAfter;
  double raceSeconds;
};

// Each destruction is planned 10 s after its show, while a newer object may already be in the
// mediator's field. The delayed call must reach the object that was shown and never the pre-load
// that replaced it.
TEST_F(AdScriptWaterfallTest, EachShownNetworkAInterstitialIsDestroyedAndTheNextRacesPreloadIsShown) {
  reader->adsOrderData = {0, 0, 0, 0};
  reader->showAdFromIndex = "0";
  reader->LC_delay = 1.5f;
  networkA.nextLoaded = true;
  networkB.ready["video"] = true;
  mediator->RunActions(AdScript::myPage::menu, 1);
  mediator->RunActions(AdScript::myPage::inGame, 1);
  ASSERT_EQ(networkA.made.size(), 1u) << "expected the first race to pre-load a NetworkA interstitial";
  // The rows place the next start before, near and after the 10 s destruction. Shows 4 and 5 are
  // 0.5 + 5.0 + 1.5 = 7 s apart and shows 5 and 6 only 0.5 + 1.0 + 1.5 = 3 s, so several
  // destructions wait at once.
  const NextRaceCase races[] = {{0.5, 20.0}, {5.0, 20.0}, {12.0, 20.0}, {0.5, 5.0}, {0.5, 5.0}, {9.9, 1.0}};
  int level = 1;
  for (const NextRaceCase& race : races) {
    SCOPED_TRACE("level " + std::to_string(level));
    // The length belongs to the race under way, which ends in this row's slot; nextAfter is used
    // only after the show.
    RunSeconds(race.raceSeconds);
    const std::shared_ptr<ScriptedInterstitial> preloaded = networkA.made.back();
    ASSERT_FALSE(preloaded->destroyed) << "expected this race's interstitial alive at its slot";
    calls.clear();
    mediator->RunActions(AdScript::myPage::levelComplete, level);
    // Exactly LC_delay, so the show has just happened and nextAfter counts from it.
    RunSeconds(1.5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A show"), 1)
        << "expected NetworkA to serve the slot, got " << CallsText(calls);
    RunSeconds(race.nextAfter);
    ++level;
    mediator->RunActions(AdScript::myPage::inGame, level);
    ASSERT_NE(networkA.made.back(), preloaded) << "expected the next race to request a new interstitial";
  }
  RunSeconds(10.0);
  const std::size_t shown = std::size(races);
  // One object from the first race start and one from each of the six rounds, seven in all.
  ASSERT_EQ(networkA.made.size(), shown + 1);
  for (std::size_t i = 0; i < shown; ++i)
    EXPECT_TRUE(networkA.made[i]->destroyed) << "expected shown ad " << i << " destroyed";
  // It is 10 s old by now, so this also shows that the time to destruction runs from the show and
  // not from the request.
  EXPECT_FALSE(networkA.made.back()->destroyed) << "expected the last pre-load alive";
  EXPECT_TRUE(AdScript::isNetworkAInterstitialAdLoaded);
}

// Half of 1 in whole seconds is 0, yet the NetworkC load still goes through the delayed calls: it
// is pending after the show and gone one frame later.
TEST_F(AdScriptWaterfallTest, HalfDelayOfOneSecondRunsOnTheNextFrame) {
  mediator->AdtoAdDelay = 1;
  GiveNetworkAInterstitial(true);
  mediator->Priority_NetworkA();
  ASSERT_TRUE(mediator->IsCallPending(&AdScript::LoadNetworkCAd));
  RunFrames(1);
  EXPECT_FALSE(mediator->IsCallPending(&AdScript::LoadNetworkCAd));
}

// NetworkB isn't ready, so NetworkC shows in its place and sets the flag. The C-first slot then
// finds the flag, shows A although C is ready, and clears it, so NetworkC doesn't show twice
// running.
TEST_F(AdScriptWaterfallTest, NetworkCStandsInOnceThenTheNextCFirstSlotUsesA) {
  GiveNetworkAInterstitial(true);
  networkC.interstitialReady = true;
  mediator->Priority_NetworkB();
  mediator->Priority_NetworkCAds();
  EXPECT_EQ(calls, (CallList{"C show", "A show"}));
  EXPECT_FALSE(AdScript::shownNetworkCAlterToNetworkB);
}

}  // namespace
