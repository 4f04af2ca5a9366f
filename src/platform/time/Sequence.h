#pragma once
// Timed sequences: C++20 coroutines owned by a component.
//
//   Sequence Countdown() {
//     co_await Seconds(1.0);   // game time: frozen while the time scale is 0
//     co_await RealSeconds(1); // unscaled time
//     co_await NextFrame();
//     co_await Until([this] { return ready; });
//   }
//   StartSequence(Countdown());
//
// A sequence runs at once up to its first wait, then is resumed by the engine's sequence pass. It stops
// when its component's object is deactivated or destroyed; reactivation does not resume it.
// Coroutine parameters are copied into the frame: never take one by reference.
#include "platform/time/GameTime.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// What a suspended sequence waits for.
struct SequenceWake {
  enum class Kind { NextFrame, GameTime, UnscaledTime, Condition };
  Kind kind = Kind::NextFrame;
  Ticks due = 0;
  std::function<bool()> condition;
};

class Sequence {
public:
  struct promise_type {
    SequenceWake wake;
    const GameTime* time = nullptr;
    std::exception_ptr failure;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept;
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence();

  // Hands the coroutine to its runner.
  Handle Release() { return std::exchange(handle_, {}); }

private:
  explicit Sequence(Handle handle) : handle_(handle) {}
  Handle handle_;
};

namespace sequence_detail {
// The common shape of every wait: always suspends, and tells the runner what to wake on.
struct WaitAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_resume() const noexcept {}
};
}  // namespace sequence_detail

struct Seconds : sequence_detail::WaitAwaiter {
  explicit Seconds(double seconds) : ticks(SecondsToTicks(seconds)) {}
  void await_suspend(Sequence::Handle handle) const;
  Ticks ticks;
};

struct RealSeconds : sequence_detail::WaitAwaiter {
  explicit RealSeconds(double seconds) : ticks(SecondsToTicks(seconds)) {}
  void await_suspend(Sequence::Handle handle) const;
  Ticks ticks;
};

struct NextFrame : sequence_detail::WaitAwaiter {
  void await_suspend(Sequence::Handle handle) const;
};

struct Until : sequence_detail::WaitAwaiter {
  explicit Until(std::function<bool()> predicate) : condition(std::move(predicate)) {}
  // A condition that already holds does not suspend.
  bool await_ready() const { return condition(); }
  void await_suspend(Sequence::Handle handle);
  std::function<bool()> condition;
};
