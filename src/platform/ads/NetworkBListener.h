#pragma once
// What NetworkB tells the listeners registered with it, on the network's thread.
#include <string>

enum class NetworkBShowResult { failed, skipped, finished };

const char* NetworkBShowResultName(NetworkBShowResult result);

class NetworkBListener {
public:
  virtual ~NetworkBListener() = default;

  virtual void OnNetworkBAdsReady(const std::string& placementId) = 0;
  virtual void OnNetworkBAdsDidError(const std::string& message) = 0;
  virtual void OnNetworkBAdsDidStart(const std::string& placementId) = 0;
  virtual void OnNetworkBAdsDidFinish(const std::string& placementId, NetworkBShowResult showResult) = 0;
};
