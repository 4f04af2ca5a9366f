/*
 * Owns the coroutine frame and lets each wait record in the promise what should wake it. The waits
 * resume nothing themselves: SequenceRunner reads the wake once the coroutine has suspended.
 */
#include "platform/time/Sequence.h"

Sequence& Sequence::operator=(Sequence&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Sequence::~Sequence() {
  if (handle_) handle_.destroy();
}

void Seconds::await_suspend(Sequence::Handle handle) const {
  auto& promise = handle.promise();
  // The due time is absolute, counted from the suspension; `time` must be set before the coroutine
  // first runs.
  promise.wake = {SequenceWake::Kind::GameTime, promise.time->NowTicks() + ticks, {}};
}

void RealSeconds::await_suspend(Sequence::Handle handle) const {
  auto& promise = handle.promise();
  promise.wake = {SequenceWake::Kind::UnscaledTime, promise.time->UnscaledNowTicks() + ticks, {}};
}

void NextFrame::await_suspend(Sequence::Handle handle) const {
  handle.promise().wake = {SequenceWake::Kind::NextFrame, 0, {}};
}

void Until::await_suspend(Sequence::Handle handle) {
  handle.promise().wake = {SequenceWake::Kind::Condition, 0, std::move(condition)};
}
