/*
 * Checks rewarded videos: which network a tap shows, what the player is told when none is ready,
 * and how rewards and closes are handled. ShowRewardedVideo takes its waterfall from the
 * rewardedAdsOrderData entry under its own cursor. The networks' callbacks may arrive on other
 * threads; they wait in the engine's dispatcher until RunFrames handles them on the main thread,
 * so a test raises them first and checks the effect after a frame. A pending resume is held in
 * GameController::isResumeVideoClick and cleared when a reward grants it.
 */
#include "ads/MediatorFixture.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Ends the waterfall that starts with NetworkA; those starting with NetworkB or NetworkC end with
// the other text, so the toast tells which waterfall ran.
const std::string kTryAgain = "Ads are not ready to show.Please try again.";
const std::string kTapAgain = "Ads are not ready. Please Tap again.";

class AdScriptRewardedTest : public MediatorFixture {
protected:
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

// The cursor takes entries 2, 0, 1 and wraps to 2 on the fourth tap. Only the first tap requests a
// NetworkA video, because that request stays pending through the later ones.
TEST_F(AdScriptRewardedTest, NothingReadyGivesEachWaterfallsToastInTurn) {
  reader->rewardedAdsOrderData = {2, 0, 1};
  mediator->RunActions(AdScript::myPage::menu, 1);
  calls.clear();
  struct Tap {
    CallList calls;
    std::string toast;
  };
  const Tap taps[] = {
      {{"A video load"}, kTapAgain},  // NetworkC first; NetworkA asked for next time
      {{}, kTryAgain},                // NetworkA first; its request is still pending
      {{}, kTapAgain},                // NetworkB first
      {{}, kTapAgain},                // NetworkC first again
  };
  int tap = 1;
  for (const Tap& expected : taps) {
    calls.clear();
    // Earlier toasts stay in the list, so the new one is found by its growth.
    const std::size_t toastsBefore = ToastTexts().size();
    mediator->ShowRewardedVideo();
    RunFrames(1);
    EXPECT_EQ(calls, expected.calls) << "tap " << tap << ": expected " << CallsText(expected.calls) << ", got "
                                     << CallsText(calls);
    const auto toasts = ToastTexts();
    ASSERT_EQ(toasts.size(), toastsBefore + 1) << "tap " << tap << ": expected one toast";
    EXPECT_EQ(toasts.back(), expected.toast) << "tap " << tap;
    ++tap;
  }
}

// The same NetworkC-first waterfall that ends with a toast after the menu page ends silently when
// that page has not run yet.
TEST_F(AdScriptRewardedTest, NetworkCFirstBeforeTheMenuShowsNoToast) {
  reader->rewardedAdsOrderData = {2};
  mediator->ShowRewardedVideo();
  RunFrames(1);
  EXPECT_TRUE(ToastTexts().empty()) << "expected no toast, got " << CallsText(ToastTexts());
  EXPECT_TRUE(calls.empty()) << "expected no request, got " << CallsText(calls);
}

struct RewardedCase {
  const char* name;
  int entry;
  bool networkALoaded;
  bool networkBReady;
  bool networkCAvailable;
  CallList shown;
};

// Entry 0 tries A, B, C; entry 1 tries B, A, C; entry 2 tries C, A, B. Only entry 1 requests a
// NetworkA video on its way, when A is not loaded, and then still goes on to show C.
TEST_F(AdScriptRewardedTest, EachWaterfallShowsTheFirstReadyNetworkOfItsOrder) {
  const RewardedCase cases[] = {
      {"0: A", 0, true, true, true, {"A video show"}},
      {"0: B", 0, false, true, true, {"B show rewardedVideo"}},
      {"0: C", 0, false, false, true, {"C video show"}},
      {"1: B", 1, true, true, true, {"B show rewardedVideo"}},
      {"1: A", 1, true, false, true, {"A video show"}},
      {"1: C after the request", 1, false, false, true, {"A video load", "C video show"}},
      {"2: C", 2, true, true, true, {"C video show"}},
      {"2: A", 2, true, true, false, {"A video show"}},
      {"2: B", 2, false, true, false, {"B show rewardedVideo"}},
  };
  mediator->RunActions(AdScript::myPage::menu, 1);
  for (const RewardedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A list of one entry with the cursor at 0 makes this case's waterfall the one that runs.
    reader->rewardedAdsOrderData = {static_cast<float>(c.entry)};
    GameEnumsData::rewardedAdsOrder = 0;
    // A request left pending by an earlier case would suppress the load that the case "1: C after
    // the request" expects.
    mediator->networkARewardedAdRequested = false;
    networkA.video.loaded = c.networkALoaded;
    networkB.ready["rewardedVideo"] = c.networkBReady;
    networkC.videoAvailable = c.networkCAvailable;
    calls.clear();
    mediator->ShowRewardedVideo();
    EXPECT_EQ(calls, c.shown) << "expected " << CallsText(c.shown) << ", got " << CallsText(calls);
  }
}

// The reward finds a request still pending and adds none, while the close asks for a new video.
// Both together therefore give exactly one load and one granted resume.
TEST_F(AdScriptRewardedTest, OneRewardResumesOnceAndRequestsOneNewVideo) {
  mediator->RunActions(AdScript::myPage::menu, 1);
  mediator->RequestRewardBasedVideo();
  networkA.video.loaded = true;
  reader->rewardedAdsOrderData = {0};
  StartRaceController();
  GameController::isResumeVideoClick = true;
  calls.clear();

  mediator->ShowRewardedVideo();
  ASSERT_EQ(calls, (CallList{"A video show"}));
  // The network raises the reward and the close on its own thread, before the mediator sees either.
  std::thread network([this] {
    networkA.video.onAdRewarded.Raise(NetworkAReward{"coins", 1});
    networkA.video.onAdClosed.Raise();
  });
  // Joining makes sure both callbacks are queued before the checks, so an unchanged flag means
  // they wait for the frame.
  network.join();
  EXPECT_TRUE(GameController::isResumeVideoClick) << "expected nothing handled off the main thread";
  RunFrames(1);
  EXPECT_FALSE(GameController::isResumeVideoClick) << "expected the resume granted";
  EXPECT_EQ(Count("A video load"), 1) << "expected one new request, got " << CallsText(calls);
  EXPECT_TRUE(mediator->networkARewardedAdRequested);
}

// Both conditions count: a skipped or failed rewarded video pays nothing, and neither does a
// finished "video" placement.
TEST_F(AdScriptRewardedTest, OnlyAFinishedRewardedPlacementOfNetworkBPays) {
  struct FinishCase {
    const char* placement;
    NetworkBShowResult result;
    bool pays;
  };
  const FinishCase cases[] = {
      {"rewardedVideo", NetworkBShowResult::finished, true},
      {"rewardedVideo", NetworkBShowResult::skipped, false},
      {"rewardedVideo", NetworkBShowResult::failed, false},
      {"video", NetworkBShowResult::finished, false},
  };
  mediator->RunActions(AdScript::myPage::menu, 1);
  StartRaceController();
  ASSERT_NE(networkB.listener, nullptr) << "expected the mediator listening to NetworkB";
  for (const FinishCase& c : cases) {
    // A paying case clears the flag, so it is set again to make each case start with a resume to
    // grant.
    GameController::isResumeVideoClick = true;
    networkB.listener->OnNetworkBAdsDidFinish(c.placement, c.result);
    RunFrames(1);
    EXPECT_EQ(!GameController::isResumeVideoClick, c.pays)
        << c.placement << " " << NetworkBShowResultName(c.result) << ": expected pays " << c.pays;
  }
}

// No race controller is started and no resume is armed, so the reward has nothing to continue and
// only fetches the next video.
TEST_F(AdScriptRewardedTest, RewardWithoutAPendingResumeOnlyRequestsAVideo) {
  mediator->RunActions(AdScript::myPage::menu, 1);
  calls.clear();
  networkC.onRewardedVideoAdRewarded.Raise(NetworkCPlacement{"DefaultRewardedVideo", "coins", 10});
  RunFrames(1);
  EXPECT_EQ(calls, (CallList{"A video load"}));
  EXPECT_FALSE(GameController::isResumeVideoClick);
}

TEST_F(AdScriptRewardedTest, BurstOfCallbacksFromWorkerThreadsIsHandledOnTheMainThread) {
  mediator->RunActions(AdScript::myPage::menu, 1);
  calls.clear();
  constexpr int kThreads = 4;
  constexpr int kEachRaises = 50;
  std::vector<std::thread> workers;
  for (int i = 0; i < kThreads; ++i)
    workers.emplace_back([this] {
      // Each worker raises a reward before its first close, so the first callback in the queue is
      // a reward however the threads interleave. It finds no request pending and adds the one load
      // beyond the closes.
      for (int raise = 0; raise < kEachRaises; ++raise) {
        networkC.onRewardedVideoAdRewarded.Raise(NetworkCPlacement{"p", "coins", 1});
        networkA.video.onAdClosed.Raise();
        networkB.listener->OnNetworkBAdsDidFinish("rewardedVideo", NetworkBShowResult::finished);
      }
    });
  for (std::thread& worker : workers) worker.join();
  EXPECT_TRUE(calls.empty()) << "expected nothing done before the main thread's frame";
  // Four threads times 50 rounds times 3 callbacks make 600 entries; a lower number would mean
  // callbacks lost between threads.
  EXPECT_EQ(engine.Dispatcher().Pending(), static_cast<std::size_t>(kThreads * kEachRaises * 3));
  // A single frame has to drain the whole queue.
  RunFrames(1);
  EXPECT_EQ(engine.Dispatcher().Pending(), 0u);
  // Each close re-requests; a reward only requests while none is pending.
  EXPECT_EQ(static_cast<int>(calls.size()), kThreads * kEachRaises + 1)
      << "expected one request per close plus the first reward's";
}

}  // namespace
