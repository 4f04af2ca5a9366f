#pragma once
// NetworkB's client library as the game calls it: listeners, initialisation with the game id, and
// placements that the network keeps loaded by itself once initialised.
#include "platform/ads/NetworkBListener.h"

#include <string>
#include <string_view>

class NetworkB {
public:
  // A game id is 7 decimal digits.
  static bool IsGameId(std::string_view text);

  virtual ~NetworkB() = default;

  virtual void AddListener(NetworkBListener& listener) = 0;
  // Once this returns the listener is told nothing more, so it may go.
  virtual void RemoveListener(NetworkBListener& listener) = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placementId) const = 0;
  // A placement that is not ready finishes at once as failed.
  virtual void Show(const std::string& placementId) = 0;
};
