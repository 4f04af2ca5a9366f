#pragma once
// The thread that makes clips ahead of their first play: a scene hands over the clips it is about to
// play while it loads, and their samples are made here, one after another in the order they came,
// instead of in the frame that first plays them. Making a clip is all it does; what it makes is
// handed over through the clip itself (AudioClip::MakeAhead), which the main thread may also make at
// once when its first play comes before this thread has reached it. In the browser, which runs the
// game on one thread, a clip handed over is made at once (ClipMaker.browser.cpp).
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class ClipMaker {
public:
  static ClipMaker& Shared();

  ~ClipMaker();
  ClipMaker(const ClipMaker&) = delete;
  ClipMaker& operator=(const ClipMaker&) = delete;

  void Post(std::function<void()> make);

private:
  ClipMaker();
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  bool stopping_ = false;
  // Last, so the members above exist when the thread starts.
  std::thread thread_;
};
