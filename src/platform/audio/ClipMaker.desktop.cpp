#include "platform/audio/ClipMaker.h"

ClipMaker& ClipMaker::Shared() {
  static ClipMaker maker;
  return maker;
}

ClipMaker::ClipMaker() : thread_([this] { Run(); }) {}

// At the end of the process the clip in hand is finished and the rest are left unmade: nobody plays them.
ClipMaker::~ClipMaker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  thread_.join();
}

void ClipMaker::Post(std::function<void()> make) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(make));
  }
  wake_.notify_one();
}

void ClipMaker::Run() {
  while (true) {
    std::function<void()> make;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      make = std::move(queue_.front());
      queue_.pop_front();
    }
    make();
  }
}
