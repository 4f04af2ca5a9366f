/*
 * Runs a fixed set of placements, each a SimulatedAd that reloads itself, and passes their reports
 * to the registered listeners. A valid Initialize starts the first loads; after that the ads keep
 * themselves loaded, and Show only looks up the placement and starts it. Reports already arrive on
 * the callback thread and call Tell directly, while Initialize and Show go through RaiseTell to
 * get there.
 */
#include "platform/ads/SimulatedNetworkB.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {
struct Placement {
  const char* id;
  AdKind kind;
};
// The ids by which the game asks for a placement; another id is never ready, and showing it
// finishes as failed.
constexpr Placement kPlacements[] = {{"video", AdKind::interstitial}, {"rewardedVideo", AdKind::rewardedVideo}};
}  // namespace

SimulatedNetworkB::SimulatedNetworkB(AdTimeline& timeline, AdCallbackThread& callbacks, AdScreen& screen)
    : simulation_(AdNetworkId::NetworkB, timeline, callbacks, screen) {
  for (const Placement& placement : kPlacements) {
    const std::string id = placement.id;
    // The flag true makes the ad reload after a show and retry failed loads.
    placements_[id] = std::make_unique<SimulatedAd>(
        simulation_, placement.kind, id, true,
        SimulatedAd::Reports{[this, id] { Tell([id](NetworkBListener& l) { l.OnNetworkBAdsReady(id); }); },
                             [this, id](const AdError& error) {
                               const std::string message = "Placement '" + id + "': " + error.message;
                               Tell([message](NetworkBListener& l) { l.OnNetworkBAdsDidError(message); });
                             },
                             [this, id] { Tell([id](NetworkBListener& l) { l.OnNetworkBAdsDidStart(id); }); },
                             [this, id](ViewerAction action) {
                               // Only a full watch counts as finished; a click is told as skipped,
                               // like a close.
                               const auto result = action == ViewerAction::watch ? NetworkBShowResult::finished
                                                                                 : NetworkBShowResult::skipped;
                               Tell([id, result](NetworkBListener& l) { l.OnNetworkBAdsDidFinish(id, result); });
                             }});
  }
}

void SimulatedNetworkB::AddListener(NetworkBListener& listener) {
  std::lock_guard lock(listenersMutex_);
  listeners_.push_back(&listener);
}

// Tell holds the same mutex while it calls listeners, so a removal from another thread waits for
// the round under way to end. A listener added twice is told twice, and one removal drops both
// entries.
void SimulatedNetworkB::RemoveListener(NetworkBListener& listener) {
  std::lock_guard lock(listenersMutex_);
  std::erase(listeners_, &listener);
}

void SimulatedNetworkB::Tell(const std::function<void(NetworkBListener&)>& notification) {
  std::lock_guard lock(listenersMutex_);
  // A copy, because a listener may add or remove listeners; one removed meanwhile is skipped.
  const std::vector<NetworkBListener*> listeners = listeners_;
  for (NetworkBListener* listener : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) notification(*listener);
}

// For notices that start on the caller's thread: the notification is moved into the posted
// callback, so it outlives this call.
void SimulatedNetworkB::RaiseTell(std::function<void(NetworkBListener&)> notification) {
  simulation_.Raise([this, notification = std::move(notification)] { Tell(notification); });
}

void SimulatedNetworkB::Initialize(const std::string& gameId, bool testMode) {
  {
    std::lock_guard lock(mutex_);
    if (initialized_) {
      spdlog::warn("NetworkB: already initialised; Initialize({}) ignored", gameId);
      return;
    }
    // A wrong id leaves initialized_ false, so Initialize can be called again with a right one.
    if (!IsGameId(gameId)) {
      const std::string message = "Initialize failed: game id '" + gameId + "' is not 7 digits";
      RaiseTell([message](NetworkBListener& l) { l.OnNetworkBAdsDidError(message); });
      return;
    }
    initialized_ = true;
    gameId_ = gameId;
    testMode_ = testMode;
  }
  // The loads start after mutex_ is released, and one call per ad is enough.
  for (const auto& [id, ad] : placements_) ad->Load();
}

bool SimulatedNetworkB::IsReady(const std::string& placementId) const {
  const auto found = placements_.find(placementId);
  return found != placements_.end() && found->second->IsLoaded();
}

void SimulatedNetworkB::Show(const std::string& placementId) {
  const auto found = placements_.find(placementId);
  // An unknown id borrows the not-ready code with its own text, so it takes the same path as a
  // placement whose ad refuses to show.
  const std::optional<AdError> error = found == placements_.end()
                                           ? AdError{kAdNotReady.code, "No placement '" + placementId + "'"}
                                           : found->second->Show();
  if (!error) return;
  spdlog::warn("NetworkB: placement '{}' not shown: {}", placementId, error->message);
  // Listeners get a finish without a start before it, and the reason goes to the log only.
  RaiseTell([placementId](NetworkBListener& l) { l.OnNetworkBAdsDidFinish(placementId, NetworkBShowResult::failed); });
}

nlohmann::json SimulatedNetworkB::State() const {
  nlohmann::json placements = nlohmann::json::object();
  // The ads' states are collected before mutex_ is taken, so it is not held while each ad locks
  // its own.
  for (const auto& [id, ad] : placements_) placements[id] = SimulatedAd::StateName(ad->GetState());
  std::lock_guard lock(mutex_);
  return {{"settings", AdSettingsJson(simulation_.Settings())},
          {"initialized", initialized_},
          {"gameId", gameId_},
          {"testMode", testMode_},
          {"placements", std::move(placements)}};
}
