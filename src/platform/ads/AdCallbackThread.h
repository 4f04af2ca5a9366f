#pragma once
// The thread the simulated ad networks raise their events on, as real ad libraries do on threads of
// their own: callbacks run one after another, in the order they were posted, never on the main thread.
// Whoever handles them must bring their effects to the main thread (MainThreadDispatcher).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class AdCallbackThread {
public:
  AdCallbackThread();
  ~AdCallbackThread();
  AdCallbackThread(const AdCallbackThread&) = delete;
  AdCallbackThread& operator=(const AdCallbackThread&) = delete;

  // Safe from any thread, this one included. After Stop the callback is dropped.
  void Post(std::function<void()> callback);
  // Returns once every callback posted so far has returned (at once when called from this thread,
  // which cannot wait for itself). The frame waits here before it hands work to the main thread, so
  // what a callback posts there is run in the frame after the one the callback was raised in.
  void WaitIdle();
  // Lets the running callback finish and drops the rest; nothing runs afterwards.
  void Stop();

  std::thread::id Id() const { return thread_.get_id(); }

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
