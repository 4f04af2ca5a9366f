#pragma once
// The browser's ad callbacks, which has no threads: a queue the main thread works through when the
// frame waits for the callbacks, so they run between the frame that raised them and the next frame's
// work, in the order they were posted.
#include "platform/ads/AdCallbackThread.h"

#include <deque>

class AdCallbackQueue final : public AdCallbackThread {
public:
  void Post(std::function<void()> callback) override;
  void WaitIdle() override;
  void Stop() override;
  std::thread::id Id() const override { return mainThread_; }

private:
  std::deque<std::function<void()>> queue_;
  bool running_ = false;
  bool stopping_ = false;
  const std::thread::id mainThread_ = std::this_thread::get_id();
};
