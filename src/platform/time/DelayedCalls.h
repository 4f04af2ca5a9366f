#pragma once
// Delayed calls: an operation of a component run once after some seconds of game time, never in the
// frame that scheduled it (a zero delay runs in the next frame). They keep running while the
// component's object is inactive and end with the object.
#include "platform/time/GameTime.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// Names an operation by its member-function pointer, so a call can be cancelled or asked about later.
using MethodKey = std::array<unsigned char, 16>;

template <class T>
MethodKey KeyOfMethod(void (T::*method)()) {
  static_assert(sizeof(method) <= sizeof(MethodKey));
  MethodKey key{};
  std::memcpy(key.data(), &method, sizeof(method));
  return key;
}

class DelayedCalls {
public:
  explicit DelayedCalls(const GameTime& time) : time_(time) {}

  void Schedule(const void* owner, MethodKey method, double seconds, std::function<void()> call);
  void Cancel(const void* owner, MethodKey method);
  bool IsPending(const void* owner, MethodKey method) const;
  void DropOwner(const void* owner);
  std::size_t Count() const { return queue_.size(); }

  // Runs every call that is due, earliest first, except those scheduled in this frame (the pass's own
  // calls included): they wait for the next.
  void RunDue();

private:
  using QueueKey = std::pair<Ticks, std::uint64_t>;
  struct Call {
    const void* owner;
    MethodKey method;
    std::int64_t scheduledInFrame;
    std::function<void()> run;
  };

  void Unindex(const void* owner, const QueueKey& key);

  const GameTime& time_;
  std::map<QueueKey, Call> queue_;
  std::unordered_map<const void*, std::vector<std::pair<MethodKey, QueueKey>>> byOwner_;
  std::uint64_t nextOrder_ = 0;
};
