#pragma once
// Runs the timed sequences of one engine: each is resumed at most once per pass, when what it waits
// for has come; a sequence started during a pass first waits for the next one. Sequences waiting for
// a time sit in time order and cost nothing until due, so thousands of sleeping sequences are cheap.
#include "platform/time/GameTime.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

using SequenceId = std::uint64_t;

class SequenceRunner {
public:
  explicit SequenceRunner(const GameTime& time) : time_(time) {}
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  // Runs the sequence up to its first wait. Returns its id, or 0 when it finished at once.
  SequenceId Start(const void* owner, Sequence sequence);
  void Stop(SequenceId id);
  void StopAllOf(const void* owner);
  bool IsRunning(SequenceId id) const;
  std::size_t Count() const { return running_.size(); }

  void RunPass();

private:
  struct Running {
    SequenceId id;
    const void* owner;
    Sequence::Handle handle;
    bool stopRequested = false;
  };
  struct Timer {
    Ticks due;
    SequenceId id;
    bool operator>(const Timer& other) const { return due != other.due ? due > other.due : id > other.id; }
  };
  using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<>>;

  // Resumes one sequence; returns false once it has ended (finished, failed or stopped).
  bool Resume(Running& entry);
  // Files a suspended sequence under what it now waits for.
  void Enlist(const Running& entry);
  void End(Running& entry);
  void TakeDue(TimerQueue& timers, Ticks now, std::vector<SequenceId>& due);
  bool IsExecuting(SequenceId id) const;

  const GameTime& time_;
  // Node-based, so an entry stays put while sequences start or end around it.
  std::unordered_map<SequenceId, Running> running_;
  std::unordered_map<const void*, std::vector<SequenceId>> byOwner_;
  TimerQueue gameTimers_;
  TimerQueue unscaledTimers_;
  // Waiting for the next frame or a condition, in the order they suspended.
  std::vector<SequenceId> polled_;
  std::vector<SequenceId> executing_;
  SequenceId nextId_ = 1;
};
