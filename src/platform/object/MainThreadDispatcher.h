#pragma once
// The one way into the game from another thread: work posted here runs on the main thread at the start
// of the next frame, in the order it was posted.
#include <functional>
#include <mutex>
#include <vector>

class MainThreadDispatcher {
public:
  // Safe from any thread.
  void Post(std::function<void()> work);
  // Main thread only. Work posted while draining waits for the next frame.
  void Drain();
  std::size_t Pending() const;

private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};
