#pragma once
// The simulated NetworkB. Its account serves the placements "video" (an interstitial video) and
// "rewardedVideo"; once initialised it loads both, loads a placement again after each show, and
// retries one that did not fill. Every notification comes on the ad callback thread.
#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkSimulation.h"
#include "platform/ads/SimulatedAd.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class SimulatedNetworkB final : public NetworkB {
public:
  SimulatedNetworkB(AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen);

  void AddListener(NetworkBListener& listener) override;
  void RemoveListener(NetworkBListener& listener) override;
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;

  NetworkSimulation& Simulation() { return simulation_; }
  const NetworkSimulation& Simulation() const { return simulation_; }
  // {"settings", "initialized", "gameId", "testMode", "placements": {id: state}}
  nlohmann::json State() const;

private:
  // Tells every listener; on the callback thread only (the placements' reports run there).
  void Tell(const std::function<void(NetworkBListener&)>& notification);
  // Tells them from any thread, by way of the callback thread.
  void RaiseTell(std::function<void(NetworkBListener&)> notification);

  NetworkSimulation simulation_;
  mutable std::mutex mutex_;
  bool initialized_ = false;
  std::string gameId_;
  bool testMode_ = false;
  // Held while listeners are told, so RemoveListener waits for a notification under way.
  std::recursive_mutex listenersMutex_;
  std::vector<NetworkBListener*> listeners_;
  // Made once in the constructor and never changed, so read without a lock.
  std::map<std::string, std::unique_ptr<SimulatedAd>> placements_;
};
