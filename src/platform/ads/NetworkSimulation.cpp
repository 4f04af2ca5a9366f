/*
 * Keeps one network's settings and random source behind a single mutex. Settings are handed out as
 * copies, so a load or show works on a snapshot while a script changes the live ones.
 */
#include "platform/ads/NetworkSimulation.h"

#include "platform/os/Device.h"

NetworkSimulation::NetworkSimulation(AdNetworkId id, AdTimeline& timeline, AdCallbackThread& callbacks,
                                     AdScreen& screen)
    : id_(id),
      timeline_(timeline),
      callbacks_(callbacks),
      screen_(screen),
      fills_(static_cast<std::mt19937::result_type>(id) + 1) {}

AdNetworkSettings NetworkSimulation::Settings() const {
  std::lock_guard lock(mutex_);
  return settings_;
}

void NetworkSimulation::SetSettings(const AdNetworkSettings& settings) {
  std::lock_guard lock(mutex_);
  settings_ = settings;
}

bool NetworkSimulation::DrawFill(double rate) {
  if (rate >= 1) return true;
  if (rate <= 0) return false;
  std::lock_guard lock(mutex_);
  // The draw lies in [0, 1), so a rate of 0.25 fills about one load in four.
  return std::uniform_real_distribution<double>(0.0, 1.0)(fills_) < rate;
}

void NetworkSimulation::SeedFills(std::uint32_t seed) {
  std::seed_seq mixed{seed, static_cast<std::uint32_t>(id_)};
  std::lock_guard lock(mutex_);
  fills_.seed(mixed);
}

bool NetworkSimulation::Online() { return Device::InternetReachability() != NetworkReachability::NotReachable; }
