#pragma once
// Where the simulated ad networks raise their events, one after another in the order they were posted.
// On the desktop that is a thread of their own, as real ad libraries do (AdCallbackWorker). The browser
// has no threads: there the callbacks wait until the frame that raised them has ended and run on the
// main thread before the next frame's work (AdCallbackQueue), which is the point at which a desktop
// frame waits for the thread to finish them, so a handler's work reaches the game in the same frame.
// Either way, whoever handles them must bring their effects to the game through the
// MainThreadDispatcher.
#include <functional>
#include <memory>
#include <thread>

class AdCallbackThread {
public:
  // The platform's form.
  static std::unique_ptr<AdCallbackThread> Make();

  AdCallbackThread() = default;
  virtual ~AdCallbackThread() = default;
  AdCallbackThread(const AdCallbackThread&) = delete;
  AdCallbackThread& operator=(const AdCallbackThread&) = delete;

  // Safe from any thread, the callbacks' own included. After Stop the callback is dropped.
  virtual void Post(std::function<void()> callback) = 0;
  // Returns once every callback posted so far has returned (at once when called from a callback,
  // which cannot wait for itself). The frame waits here before it hands work to the main thread, so
  // what a callback posts there is run in the frame after the one the callback was raised in.
  virtual void WaitIdle() = 0;
  // Lets the running callback finish and drops the rest; nothing runs afterwards.
  virtual void Stop() = 0;

  // The thread the callbacks run on.
  virtual std::thread::id Id() const = 0;

protected:
  // Runs one callback; one that fails is logged and stops no other.
  static void RunCallback(const std::function<void()>& callback);
};
