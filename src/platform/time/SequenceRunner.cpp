#include "platform/time/SequenceRunner.h"

#include <spdlog/spdlog.h>

#include <algorithm>

SequenceRunner::~SequenceRunner() {
  for (Running& entry : running_)
    if (entry.handle) entry.handle.destroy();
}

SequenceId SequenceRunner::Start(const void* owner, Sequence sequence) {
  Sequence::Handle handle = sequence.Release();
  if (!handle) return 0;
  handle.promise().time = &time_;
  const SequenceId id = nextId_++;
  running_.push_back({id, owner, handle});
  ++live_;
  return Resume(running_.back()) ? id : 0;
}

void SequenceRunner::Stop(SequenceId id) {
  for (Running& entry : running_)
    if (entry.id == id && entry.handle) {
      // A sequence that stops itself is ended once it suspends, never while its own frame runs.
      if (IsExecuting(id)) entry.stopRequested = true;
      else End(entry);
    }
}

void SequenceRunner::StopAllOf(const void* owner) {
  for (Running& entry : running_)
    if (entry.owner == owner && entry.handle) {
      if (IsExecuting(entry.id)) entry.stopRequested = true;
      else End(entry);
    }
}

bool SequenceRunner::IsRunning(SequenceId id) const {
  return std::any_of(running_.begin(), running_.end(),
                     [id](const Running& r) { return r.id == id && r.handle && !r.stopRequested; });
}

void SequenceRunner::RunPass() {
  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Running& entry = running_[i];
    if (entry.handle && IsDue(entry.handle.promise().wake)) Resume(entry);
  }
  std::erase_if(running_, [](const Running& r) { return !r.handle; });
}

bool SequenceRunner::IsDue(const SequenceWake& wake) const {
  switch (wake.kind) {
    case SequenceWake::Kind::NextFrame: return true;
    case SequenceWake::Kind::GameTime: return time_.NowTicks() >= wake.due;
    case SequenceWake::Kind::UnscaledTime: return time_.UnscaledNowTicks() >= wake.due;
    case SequenceWake::Kind::Condition: return wake.condition();
  }
  return true;
}

bool SequenceRunner::Resume(Running& entry) {
  executing_.push_back(entry.id);
  entry.handle.resume();
  executing_.pop_back();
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
  return true;
}

void SequenceRunner::End(Running& entry) {
  entry.handle.destroy();
  entry.handle = {};
  --live_;
}

bool SequenceRunner::IsExecuting(SequenceId id) const {
  return std::find(executing_.begin(), executing_.end(), id) != executing_.end();
}
