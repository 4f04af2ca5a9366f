#pragma once
// An engine with its ad networks, stepped in headless frames, and a journal of what the test's
// handlers saw on the callback thread. Networks answer in 0.5 s and viewers act after 1 s unless a
// test says otherwise.
#include "platform/ads/AdNetworks.h"
#include "platform/object/Engine.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

class AdsJournal {
public:
  // Safe from any thread.
  void Record(std::string entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
    threads_.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }
  std::vector<std::thread::id> Threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

private:
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
  std::vector<std::thread::id> threads_;
};

struct AdsRig {
  AdsRig() {
    for (AdNetworkId network : kAdNetworkIds) {
      Set(network, "latency", "0.5");
      Set(network, "watch", "1");
    }
  }

  void Set(AdNetworkId network, const std::string& key, const std::string& value) {
    AdNetworkSettings settings = networks.Settings(network);
    const auto error = ApplyAdSetting(settings, key, value);
    ASSERT_FALSE(error) << *error;
    networks.SetSettings(network, settings);
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(kHeadlessFrameTicks);
  }
  void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

  // What the handlers have seen, once every callback raised so far has returned.
  std::vector<std::string> Seen() {
    networks.WaitForCallbacks();
    return journal.Entries();
  }

  // First, so it outlives the engine and with it the callback thread.
  AdsJournal journal;
  Engine engine;
  AdNetworks& networks = AdNetworks::Of(engine);
};

// "expected [a, b], got [a]" for a failure message.
inline std::string Listed(const std::vector<std::string>& entries) {
  std::string text = "[";
  for (const std::string& entry : entries) text += (text.size() > 1 ? ", " : "") + entry;
  return text + "]";
}
