#pragma once
// Runs the timed sequences of one engine: each is resumed at most once per pass, when what it waits
// for has come; a sequence started during a pass first waits for the next one.
#include "platform/time/GameTime.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <deque>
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
  std::size_t Count() const { return live_; }

  void RunPass();

private:
  struct Running {
    SequenceId id;
    const void* owner;
    Sequence::Handle handle;
    bool stopRequested = false;
  };

  bool IsDue(const SequenceWake& wake) const;
  // Resumes one sequence; returns false once it has ended (finished, failed or stopped).
  bool Resume(Running& entry);
  void End(Running& entry);
  bool IsExecuting(SequenceId id) const;

  const GameTime& time_;
  // A deque, so an entry stays put while a sequence started from inside a running one is appended.
  std::deque<Running> running_;
  std::vector<SequenceId> executing_;
  SequenceId nextId_ = 1;
  std::size_t live_ = 0;
};
