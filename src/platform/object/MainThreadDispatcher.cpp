/*
 * Carries closures from any thread to the main one through a single queue guarded by a mutex.
 */
#include "platform/object/MainThreadDispatcher.h"

#include <spdlog/spdlog.h>

void MainThreadDispatcher::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Swapping under the lock lets the closures run unlocked, so one that calls Post does not
    // deadlock.
    batch.swap(queue_);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      spdlog::error("Work posted to the main thread failed: {}", e.what());
    }
  }
}

std::size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}
