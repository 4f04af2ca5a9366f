// The ad networks' callbacks come on their own thread, and what handlers hand to the dispatcher runs
// on the main thread in the order it was raised. Also run under ThreadSanitizer.
#include "platform/ads/AdsRig.h"

#include "platform/ads/AdCallbackQueue.h"
#include "platform/ads/AdCallbackWorker.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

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

  // Records only the ready event; the remaining overrides are empty because this test does not
  // look at them.
  struct Listener final : NetworkBListener {
    explicit Listener(AdsJournal& j) : journal(j) {}
    void OnNetworkBAdsReady(const std::string& id) override { journal.Record("B ready " + id); }
    void OnNetworkBAdsDidError(const std::string&) override {}
    void OnNetworkBAdsDidStart(const std::string&) override {}
    void OnNetworkBAdsDidFinish(const std::string&, NetworkBShowResult) override {}
    AdsJournal& journal;
  } listener(rig.journal);
  // Added before Initialize, so that no ready event can be raised while nobody listens.
  rig.networks.GetNetworkB().AddListener(listener);
  rig.networks.GetNetworkB().Initialize("1234567", false);

  NetworkC& c = rig.networks.GetNetworkC();
  c.onRewardedVideoAvailabilityChanged.Add([&rig](bool) { rig.journal.Record("C available"); });
  c.Init("1a2b3c4d", {NetworkCAdUnit::rewardedVideo});

  rig.RunSeconds(2);
  // The journal mixes the events of all three networks, so one that stayed silent would leave the
  // count short and the thread checks below incomplete.
  EXPECT_EQ(rig.Seen().size(), 6u) << "got " << Listed(rig.Seen());
  const std::thread::id main = std::this_thread::get_id();
  for (const std::thread::id& thread : rig.journal.Threads()) {
    EXPECT_NE(thread, main) << "expected no callback on the main thread";
    EXPECT_EQ(thread, rig.networks.CallbackThreadId());
  }
  // The listener is a local declared after the rig and is destroyed before it, so the network must
  // let go of it while both still exist.
  rig.networks.GetNetworkB().RemoveListener(listener);
}

TEST(AdCallbackThreadTest, ABurstOfCallbacksHandedToTheDispatcherRunsOnTheMainThreadInOrder) {
  AdsRig rig;
  rig.Set(AdNetworkId::NetworkA, "latency", "0");
  NetworkA& a = rig.networks.GetNetworkA();
  a.Initialize(nullptr);
  const std::thread::id main = std::this_thread::get_id();
  std::vector<int> raised;   // on the callback thread only
  std::vector<int> handled;  // on the main thread only
  bool allOnMain = true;
  std::vector<std::shared_ptr<NetworkAInterstitial>> ads;

  // The game's way: a handler only hands its work to the main thread.
  auto handOver = [&rig, &raised, &handled, &allOnMain, main] {
    // The position in `raised` serves as the serial number, so it follows the order of raising and
    // not the order in which loads were requested.
    const int index = static_cast<int>(raised.size());
    raised.push_back(index);
    // The index is captured by value, since the handler has returned by the time the main thread
    // runs this.
    rig.engine.Dispatcher().Post([&handled, &allOnMain, main, index] {
      allOnMain = allOnMain && std::this_thread::get_id() == main;
      handled.push_back(index);
    });
  };
  auto makeAds = [&a, &handOver](int count) {
    std::vector<std::shared_ptr<NetworkAInterstitial>> made;
    for (int i = 0; i < count; ++i) {
      auto ad = a.CreateInterstitial(kAdUnit);
      ad->onAdLoaded.Add(handOver);
      // A failed load hands over work just like a successful one, so each load adds one entry
      // whatever its outcome.
      ad->onAdFailedToLoad.Add([handOver](const std::string&) { handOver(); });
      made.push_back(ad);
    }
    return made;
  };

  // Loads asked for from four threads at once, then bursts from the main thread over several frames.
  constexpr int kThreads = 4;
  constexpr int kPerThread = 25;
  std::vector<std::vector<std::shared_ptr<NetworkAInterstitial>>> madeByThread(kThreads);
  // The ads are made on the main thread beforehand; each thread then touches only its own list.
  for (int t = 0; t < kThreads; ++t) madeByThread[t] = makeAds(kPerThread);
  {
    // The jthreads join at the end of this block, so all 100 loads have been requested before the
    // first frame runs.
    std::vector<std::jthread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&madeByThread, t] {
        for (auto& ad : madeByThread[t]) ad->LoadAd(NetworkAAdRequest::Builder().Build());
      });
  }
  for (int frame = 0; frame < 5; ++frame) {
    // Frames 0, 2 and 4 run with fill 1 and frames 1 and 3 with fill 0, so that both handlers get
    // used.
    rig.Set(AdNetworkId::NetworkA, "fill", frame % 2 == 0 ? "1" : "0");
    for (auto& ad : makeAds(20)) {
      ad->LoadAd(NetworkAAdRequest::Builder().Build());
      ads.push_back(ad);
    }
    rig.RunFrames(1);
  }
  rig.RunFrames(2);
  // `raised` belongs to the callback thread; the main thread reads it only after this wait.
  rig.networks.WaitForCallbacks();

  // 4 x 25 loads from the threads and 5 x 20 from the frames, 200 in all.
  constexpr std::size_t kTotal = kThreads * kPerThread + 5 * 20;
  ASSERT_EQ(handled.size(), kTotal) << "expected every callback's work handled on the main thread";
  EXPECT_EQ(handled, raised) << "expected the work in the order the callbacks were raised";
  EXPECT_TRUE(allOnMain) << "expected all handed-over work to run on the main thread";
}

// The desktop's thread and the browser's queue keep the same promises.
template <class Callbacks>
class AdCallbackFormTest : public ::testing::Test {};
using AdCallbackForms = ::testing::Types<AdCallbackWorker, AdCallbackQueue>;
// Each typed test below runs once for each form, which therefore needs a default constructor,
// Post, WaitIdle and Stop.
TYPED_TEST_SUITE(AdCallbackFormTest, AdCallbackForms);

TYPED_TEST(AdCallbackFormTest, CallbacksRunInTheOrderPostedAndWaitingFromACallbackReturns) {
  TypeParam callbacks;
  std::vector<int> order;
  for (int i = 0; i < 100; ++i) callbacks.Post([&order, i] { order.push_back(i); });
  // Waiting from inside a callback must return at once: the callback itself is still unfinished,
  // so waiting for it to end would never finish.
  callbacks.Post([&callbacks, &order] {
    callbacks.WaitIdle();
    order.push_back(-1);
    // Raised by a callback: runs before the wait below returns.
    callbacks.Post([&order] { order.push_back(-2); });
  });
  callbacks.WaitIdle();
  // The 100 numbers, then -1 from the nested wait and -2 from the callback it posted.
  ASSERT_EQ(order.size(), 102u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  EXPECT_EQ(order[100], -1);
  EXPECT_EQ(order[101], -2);
}

TYPED_TEST(AdCallbackFormTest, AfterStopNothingRunsAndAFailingCallbackStopsNoOther) {
  TypeParam callbacks;
  // Atomic, because the worker form increments it on another thread than the one that reads it.
  std::atomic<int> runs = 0;
  // The exception must be contained by the form, so that the callback queued behind it still runs.
  callbacks.Post([] { throw std::runtime_error("the network's listener failed"); });
  callbacks.Post([&runs] { ++runs; });
  callbacks.WaitIdle();
  callbacks.Stop();
  // Posted after Stop, so it must be dropped: the count stays at 1, and the wait that follows must
  // still return.
  callbacks.Post([&runs] { ++runs; });
  callbacks.WaitIdle();
  EXPECT_EQ(runs, 1);
}

// Post only stores the callback here; it is WaitIdle that runs it, on the calling thread, which is
// why Id names that same thread.
TEST(AdCallbackQueueTest, CallbacksWaitForTheFrameToEndAndRunOnTheMainThread) {
  AdCallbackQueue callbacks;
  std::vector<std::thread::id> ranOn;
  callbacks.Post([&ranOn] { ranOn.push_back(std::this_thread::get_id()); });
  EXPECT_TRUE(ranOn.empty()) << "expected nothing to run while the frame that raised it goes on";
  callbacks.WaitIdle();
  ASSERT_EQ(ranOn.size(), 1u);
  EXPECT_EQ(ranOn.front(), std::this_thread::get_id());
  EXPECT_EQ(callbacks.Id(), std::this_thread::get_id());
}

}  // namespace
