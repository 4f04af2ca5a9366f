#pragma once
// An event of an ad network: the game binds handlers, the network raises it on its own thread. A raise
// holds the event's lock, so a handler removed from another thread is never called once Remove has
// returned: an owner can unbind itself and then go. Handlers may bind and unbind on the same event
// while it is being raised (the lock is recursive).
#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

template <class... Args>
class AdEvent {
public:
  using Handler = std::function<void(Args...)>;

  AdEvent() = default;
  AdEvent(const AdEvent&) = delete;
  AdEvent& operator=(const AdEvent&) = delete;

  // Returns the key that removes this handler again.
  int Add(Handler handler) {
    std::lock_guard lock(mutex_);
    handlers_.emplace_back(++lastKey_, std::move(handler));
    return lastKey_;
  }

  void Remove(int key) {
    std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [key](const auto& entry) { return entry.first == key; });
  }

  // Calls the handlers in the order they were bound.
  void Raise(Args... args) {
    std::lock_guard lock(mutex_);
    // A copy, because a handler may change the list; one removed meanwhile is skipped.
    const auto handlers = handlers_;
    for (const auto& [key, handler] : handlers)
      if (IsBound(key)) handler(args...);
  }

private:
  bool IsBound(int key) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [key](const auto& entry) { return entry.first == key; });
  }

  std::recursive_mutex mutex_;
  std::vector<std::pair<int, Handler>> handlers_;
  int lastKey_ = 0;
};
