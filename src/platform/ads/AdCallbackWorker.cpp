/*
 * Hands posted callbacks to one worker thread through a queue that shares a single mutex with the
 * busy and stopping flags.
 */
#include "platform/ads/AdCallbackWorker.h"

AdCallbackWorker::AdCallbackWorker() : thread_([this] { Run(); }) {}

AdCallbackWorker::~AdCallbackWorker() { Stop(); }

void AdCallbackWorker::Post(std::function<void()> callback) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(callback));
  }
  wake_.notify_one();
}

void AdCallbackWorker::WaitIdle() {
  // On the worker itself busy_ clears only after the running callback returns, so waiting here
  // would never end.
  if (std::this_thread::get_id() == thread_.get_id()) return;
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

void AdCallbackWorker::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_one();
  idle_.notify_all();
  // A thread cannot join itself, so a Stop from a callback leaves the join to a later Stop on
  // another thread.
  if (thread_.joinable() && std::this_thread::get_id() != thread_.get_id()) thread_.join();
}

void AdCallbackWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::function<void()> callback = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Released so that the callback can Post without deadlocking on the mutex.
    lock.unlock();
    RunCallback(callback);
    // What the callback holds goes before the lock is taken again.
    callback = nullptr;
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}
