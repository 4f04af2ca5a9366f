#include "platform/ads/AdCallbackQueue.h"

void AdCallbackQueue::Post(std::function<void()> callback) {
  if (!stopping_) queue_.push_back(std::move(callback));
}

void AdCallbackQueue::WaitIdle() {
  if (running_) return;
  running_ = true;
  // Callbacks a callback raises run in this same pass, as the thread would have run them before it
  // fell idle.
  while (!stopping_ && !queue_.empty()) {
    std::function<void()> callback = std::move(queue_.front());
    queue_.pop_front();
    RunCallback(callback);
  }
  running_ = false;
}

void AdCallbackQueue::Stop() {
  stopping_ = true;
  queue_.clear();
}
