/*
 * Runs a callback so that a std::exception it throws is logged and goes no further.
 */
#include "platform/ads/AdCallbackThread.h"

#include <spdlog/spdlog.h>

void AdCallbackThread::RunCallback(const std::function<void()>& callback) {
  try {
    callback();
  } catch (const std::exception& e) {
    spdlog::error("An ad network callback failed: {}", e.what());
  }
}
