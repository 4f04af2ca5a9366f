// The ad networks' callbacks come on their own thread, and what handlers hand to the dispatcher runs
// on the main thread in the order it was raised. Also run under ThreadSanitizer.
#include "platform/ads/AdsRig.h"

#include "platform/ads/AdCallbackThread.h"

#include <atomic>
#include <thread>

namespace {

// Drives the three simulated networks through an AdsRig, and AdCallbackThread on its own, to pin
// down which thread runs what. Loads are asked for on the main thread or on helper threads,
// running frames moves the networks' clock, and handlers bound to the events run on the callback
// thread. From there, work reaches the main thread through the engine's dispatcher. What another
// thread gathered is read after waiting for that thread, so the plain vectors need no lock.
const std::string kAdUnit = "na-app-pub-1234567890123456/0987654321";

TEST(AdCallbackThreadTest, EveryNetworkRaisesItsEventsOnTheCallbackThread) {
  AdsRig rig;
  NetworkA& a = rig.networks.GetNetworkA();
  a.Initialize([&rig] { rig.journal.Record("A initialised"); });
  auto interstitial = a.CreateInterstitial(kAdUnit);
  interstitial->onAdLoaded.Add([&rig, interstitial] {
    rig.journal.Record("A loaded");
    // A handler may call the network from the callback thread.
    interstitial->Show();
  });
  interstitial->onAdClosed.Add([&rig] { rig.journal.Record("A closed"); });
  interstitial->LoadAd(NetworkAAdRequest::Builder().Build());

  struct Listener final : NetworkBListener {
    explicit Listener(AdsJournal& j) : journal(j) {}
    void OnNetworkBAdsReady(const std::string& id) override { journal.Record("B ready " + id); }
    void OnNetworkBAdsDidError(const std::string&) override {}
    void OnNetworkBAdsDidStart(const std::string&) override {}
    void OnNetworkBAdsDidFinish(const std::string&, NetworkBShowResult) override {}
    AdsJournal& journal;
  } listener(rig.journal);
  // The listener is passed by reference and lives on this stack frame, so it is removed again
  // before the test ends.
  rig.networks.GetNetworkB().AddListener(listener);
  rig.networks.GetNetworkB().Initialize("1234567", false);

  NetworkC& c = rig.networks.GetNetworkC();
  c.onRewardedVideoAvailabilityChanged.Add([&rig](bool) { rig.journal.Record("C available"); });
  c.Init("1a2b3c4d", {NetworkCAdUnit::rewardedVideo});

  // 120 frames cover the whole chain: A's load is answered at 0.5 s, its handler shows the ad, and
  // the ad closes after one more second, at about 1.5 s.
  rig.RunSeconds(2);
  // Seen() waits for callbacks still running, so the thread ids read below are complete too. Three
  // of the six entries come from A, the rest from B and C.
  EXPECT_EQ(rig.Seen().size(), 6u) << "got " << Listed(rig.Seen());
  const std::thread::id main = std::this_thread::get_id();
  for (const std::thread::id& thread : rig.journal.Threads()) {
    EXPECT_NE(thread, main) << "expected no callback on the main thread";
    EXPECT_EQ(thread, rig.networks.CallbackThreadId());
  }
  rig.networks.GetNetworkB().RemoveListener(listener);
}

TEST(AdCallbackThreadTest, ABurstOfCallbacksHandedToTheDispatcherRunsOnTheMainThreadInOrder) {
  AdsRig rig;
  rig.Set(AdNetworkId::NetworkA, "latency", "0");
  NetworkA& a = rig.networks.GetNetworkA();
  a.Initialize(nullptr);
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> raised;  // on the callback thread only
  std::vector<int> handled;  // on the main thread only
  bool allOnMain = true;
  std::vector<std::shared_ptr<NetworkAInterstitial>> ads;

  // The game's way: a handler only hands its work to the main thread.
  auto handOver = [&rig, &raised, &handled, &allOnMain, main] {
    // The index is the position in raise order, so handled must end up as 0, 1, 2 and so on if the
    // dispatcher keeps that order.
    const int index = static_cast<int>(raised.size());
    raised.push_back(index);
    rig.engine.Dispatcher().Post([&handled, &allOnMain, main, index] {
      allOnMain = allOnMain && std::this_thread::get_id() == main;
      handled.push_back(index);
    });
  };
  // Each ad gets its own copy of handOver on both outcomes, so a load counts once whether it is
  // filled or not. The copies refer to the same vectors.
  auto makeAds = [&a, &handOver](int count) {
    std::vector<std::shared_ptr<NetworkAInterstitial>> made;
    for (int i = 0; i < count; ++i) {
      auto ad = a.CreateInterstitial(kAdUnit);
      ad->onAdLoaded.Add(handOver);
      ad->onAdFailedToLoad.Add([handOver](const std::string&) { handOver(); });
      made.push_back(ad);
    }
    return made;
  };

  // Loads asked for from four threads at once, then bursts from the main thread over several frames.
  constexpr int kThreads = 4;
  constexpr int kPerThread = 25;
  std::vector<std::vector<std::shared_ptr<NetworkAInterstitial>>> madeByThread(kThreads);
  for (int t = 0; t < kThreads; ++t) madeByThread[t] = makeAds(kPerThread);
  {
    // The jthreads join at the end of this block, so all 100 loads have been asked for before the
    // first frame runs. The ads were created beforehand; only LoadAd is called concurrently.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&madeByThread, t] {
        for (auto& ad : madeByThread[t]) ad->LoadAd(NetworkAAdRequest::Builder().Build());
      });
  }
  for (int frame = 0; frame < 5; ++frame) {
    // Fill alternates 1, 0, 1, 0, 1 over the five frames, which sends both loaded and failed
    // callbacks through the same path.
    rig.Set(AdNetworkId::NetworkA, "fill", frame % 2 == 0 ? "1" : "0");
    for (auto& ad : makeAds(20)) {
      ad->LoadAd(NetworkAAdRequest::Builder().Build());
      ads.push_back(ad);
    }
    rig.RunFrames(1);
  }
  // Work posted by a handler waits for a later frame's dispatch, so the last burst needs frames
  // beyond its own.
  rig.RunFrames(2);
  rig.networks.WaitForCallbacks();

  // 4 threads with 25 loads each plus 5 frames with 20 each make 200 callbacks.
  constexpr std::size_t kTotal = kThreads * kPerThread + 5 * 20;
  ASSERT_EQ(handled.size(), kTotal) << "expected every callback's work handled on the main thread";
  EXPECT_EQ(handled, raised) << "expected the work in the order the callbacks were raised";
  EXPECT_TRUE(allOnMain) << "expected all handed-over work to run on the main thread";
}

TEST(AdCallbackThreadTest, CallbacksRunInTheOrderPostedAndWaitingFromTheThreadItselfReturns) {
  AdCallbackThread thread;
  std::vector<int> order;
  for (int i = 0; i < 100; ++i) thread.Post([&order, i] { order.push_back(i); });
  thread.Post([&thread, &order] {
    // Called on the callback thread itself, this must return at once: waiting for the running task
    // to finish would be waiting for itself, and the test would hang.
    thread.WaitIdle();
    order.push_back(-1);
  });
  thread.WaitIdle();
  ASSERT_EQ(order.size(), 101u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(order.back(), -1);
}

TEST(AdCallbackThreadTest, AfterStopNothingRuns) {
  AdCallbackThread thread;
  std::atomic<int> runs = 0;
  thread.Post([&runs] { ++runs; });
  // Waiting before Stop makes sure the first task has run, so a final count of 1 can only mean
  // that the second was dropped.
  thread.WaitIdle();
  thread.Stop();
  thread.Post([&runs] { ++runs; });
  thread.WaitIdle();
  EXPECT_EQ(runs, 1);
}

}  // namespace
