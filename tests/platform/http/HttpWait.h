#pragma once
// Waits for a download in a test. The generous bound only turns a transfer that never ends into a
// failure instead of a hung test; nothing is measured against it.
#include "platform/http/HttpRequest.h"

#include <chrono>
#include <thread>

inline bool WaitForDownload(const HttpRequest& request, std::chrono::seconds bound = std::chrono::seconds(60)) {
  const auto giveUp = std::chrono::steady_clock::now() + bound;
  while (!request.Done()) {
    if (std::chrono::steady_clock::now() > giveUp) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
