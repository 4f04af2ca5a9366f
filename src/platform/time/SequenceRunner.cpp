/*
 * Starts coroutines, parks each by what it waits for, and resumes it when that wait is over. Start
 * runs a sequence to its first wait; from then on RunPass drives it. Both go through Resume, which
 * either ends the sequence or files its id under a timer queue or the polled list. Those hold bare
 * ids, so an ended sequence can leave a stale one behind, which RunPass skips by looking it up in
 * running_.
 */
#include "platform/time/SequenceRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>

SequenceRunner::~SequenceRunner() {
  for (auto& [id, entry] : running_) entry.handle.destroy();
}

SequenceId SequenceRunner::Start(const void* owner, Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return 0;
  handle.promise().time = &time_;
  const SequenceId id = nextId_++;
  Running& entry = running_.emplace(id, Running{id, owner, handle}).first->second;
  byOwner_[owner].push_back(id);
  // A sequence that finishes, fails or stops itself before its first wait is already destroyed
  // here, so the caller gets 0.
  return Resume(entry) ? id : 0;
}

void SequenceRunner::Stop(SequenceId id) {
  auto found = running_.find(id);
  if (found == running_.end()) return;
  // A sequence that stops itself is ended once it suspends, never while its own frame runs.
  if (IsExecuting(id))
    found->second.stopRequested = true;
  else
    End(found->second);
}

void SequenceRunner::StopAllOf(const void* owner) {
  auto found = byOwner_.find(owner);
  if (found == byOwner_.end()) return;
  // End erases the id from this very vector, and the map entry with the last one, so the loop
  // walks a copy.
  const std::vector<SequenceId> ids = found->second;
  for (SequenceId id : ids) Stop(id);
}

bool SequenceRunner::IsRunning(SequenceId id) const {
  auto found = running_.find(id);
  return found != running_.end() && !found->second.stopRequested;
}

void SequenceRunner::RunPass() {
  // Everything this pass may resume is taken up front, so a sequence that waits again while the pass
  // runs (a timer followed by NextFrame) waits for the next pass.
  std::vector<SequenceId> due;
  TakeDue(gameTimers_, time_.NowTicks(), due);
  TakeDue(unscaledTimers_, time_.UnscaledNowTicks(), due);
  std::vector<SequenceId> polled;
  // Resume adds to polled_, so the pass walks a swapped-out list while new waits collect for the
  // next pass.
  polled.swap(polled_);

  // Timers that fall due together run in the order their sequences were started.
  std::sort(due.begin(), due.end());
  for (SequenceId id : due)
    if (auto found = running_.find(id); found != running_.end()) Resume(found->second);

  for (SequenceId id : polled) {
    auto found = running_.find(id);
    if (found == running_.end()) continue;
    const SequenceWake& wake = found->second.handle.promise().wake;
    if (wake.kind == SequenceWake::Kind::NextFrame || wake.condition())
      Resume(found->second);
    else
      polled_.push_back(id);
  }
}

void SequenceRunner::TakeDue(TimerQueue& timers, Ticks now, std::vector<SequenceId>& due) {
  while (!timers.empty() && timers.top().due <= now) {
    due.push_back(timers.top().id);
    timers.pop();
  }
}

bool SequenceRunner::Resume(Running& entry) {
  // This is a stack because a running sequence can start another inside its own resume.
  executing_.push_back(entry.id);
  entry.handle.resume();
  executing_.pop_back();
  // An escaped exception leaves the coroutine at its final suspend point, so done() holds below
  // and the sequence ends after logging.
  if (auto failure = entry.handle.promise().failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& e) {
      spdlog::error("A timed sequence failed: {}", e.what());
    } catch (...) {
      spdlog::error("A timed sequence failed with an unknown error");
    }
  }
  if (entry.handle.done() || entry.stopRequested) {
    End(entry);
    return false;
  }
  Enlist(entry);
  return true;
}

void SequenceRunner::Enlist(const Running& entry) {
  const SequenceWake& wake = entry.handle.promise().wake;
  switch (wake.kind) {
    case SequenceWake::Kind::GameTime: gameTimers_.push({wake.due, entry.id}); break;
    case SequenceWake::Kind::UnscaledTime: unscaledTimers_.push({wake.due, entry.id}); break;
    case SequenceWake::Kind::NextFrame:
    case SequenceWake::Kind::Condition: polled_.push_back(entry.id); break;
  }
}

void SequenceRunner::End(Running& entry) {
  // The id is copied because erasing from running_ destroys entry itself, which is why that comes
  // last.
  const SequenceId id = entry.id;
  auto owned = byOwner_.find(entry.owner);
  if (owned != byOwner_.end()) {
    std::erase(owned->second, id);
    if (owned->second.empty()) byOwner_.erase(owned);
  }
  entry.handle.destroy();
  running_.erase(id);
}

bool SequenceRunner::IsExecuting(SequenceId id) const {
  return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}
