#pragma once
// The desktop's ad callback thread: callbacks run on a thread of their own, one after another, in the
// order they were posted, as real ad libraries raise their events.
#include "platform/ads/AdCallbackThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>

class AdCallbackWorker final : public AdCallbackThread {
public:
  AdCallbackWorker();
  ~AdCallbackWorker() override;

  void Post(std::function<void()> callback) override;
  void WaitIdle() override;
  void Stop() override;
  std::thread::id Id() const override { return thread_.get_id(); }

private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> queue_;
  bool busy_ = false;
  bool stopping_ = false;
  // Last, so the members above exist when the thread starts.
  std::thread thread_;
};
