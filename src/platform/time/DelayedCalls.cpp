/*
 * Runs callbacks once their delay has passed. Calls sit in queue_, sorted by due tick and then by
 * scheduling order, while byOwner_ lists each owner's keys so that cancelling need not search the
 * queue. Both must change together.
 */
#include "platform/time/DelayedCalls.h"

#include <algorithm>

void DelayedCalls::Schedule(const void* owner, MethodKey method, double seconds, std::function<void()> call) {
  // A negative delay counts as zero; the running number keeps calls due at the same tick distinct
  // and in order.
  const QueueKey key{time_.NowTicks() + std::max<Ticks>(0, SecondsToTicks(seconds)), nextOrder_++};
  queue_.emplace(key, Call{owner, method, time_.FrameCount(), std::move(call)});
  byOwner_[owner].emplace_back(method, key);
}

void DelayedCalls::Cancel(const void* owner, MethodKey method) {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  auto& calls = found->second;
  std::erase_if(calls, [&](const auto& entry) {
    if (entry.first != method) return false;
    queue_.erase(entry.second);
    return true;
  });
  if (calls.empty()) byOwner_.erase(found);
}

bool DelayedCalls::IsPending(const void* owner, MethodKey method) const {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return false;
  return std::any_of(found->second.begin(), found->second.end(),
                     [&](const auto& entry) { return entry.first == method; });
}

void DelayedCalls::DropOwner(const void* owner) {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  for (const auto& entry : found->second) queue_.erase(entry.second);
  byOwner_.erase(found);
}

void DelayedCalls::RunDue() {
  const Ticks now = time_.NowTicks();
  const std::int64_t frame = time_.FrameCount();
  auto next = queue_.begin();
  while (next != queue_.end() && next->first.first <= now) {
    // A call scheduled in this frame waits for a later one even if already due, so a zero-delay
    // call that reschedules itself cannot loop here forever.
    if (next->second.scheduledInFrame == frame) {
      ++next;
      continue;
    }
    const QueueKey key = next->first;
    // Taken out of both indexes before it runs, so the call may schedule itself again or drop its
    // owner.
    Call call = std::move(next->second);
    queue_.erase(next);
    Unindex(call.owner, key);
    call.run();
    // The call may have scheduled or cancelled others: find our place again.
    next = queue_.upper_bound(key);
  }
}

void DelayedCalls::Unindex(const void* owner, const QueueKey& key) {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  std::erase_if(found->second, [&](const auto& entry) { return entry.second == key; });
  if (found->second.empty()) byOwner_.erase(found);
}
