#pragma once
// The C++20 coroutine library for standard libraries that only have the Coroutines TS form
// (<experimental/coroutine>), which clang refuses to mix with C++20 coroutines. The compiler needs
// these names in std and nothing else: the handle, the traits it finds the promise type through, the
// two trivial awaitables and the no-op coroutine, all on clang's coroutine builtins.
// Included only by the browser build, through its <coroutine> (platform/compat/browser/coroutine).
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

namespace std {

template <class Result, class... Arguments>
struct coroutine_traits {};

template <class Result, class... Arguments>
requires requires { typename Result::promise_type; }
struct coroutine_traits<Result, Arguments...> {
  using promise_type = typename Result::promise_type;
};

template <class Promise = void>
struct coroutine_handle;

template <>
struct coroutine_handle<void> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}

  static constexpr coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  constexpr void* address() const noexcept { return frame_; }
  constexpr explicit operator bool() const noexcept { return frame_ != nullptr; }

  bool done() const { return __builtin_coro_done(frame_); }
  void operator()() const { resume(); }
  void resume() const { __builtin_coro_resume(frame_); }
  void destroy() const { __builtin_coro_destroy(frame_); }

protected:
  void* frame_ = nullptr;
};

template <class Promise>
struct coroutine_handle : coroutine_handle<> {
  constexpr coroutine_handle() noexcept = default;
  constexpr coroutine_handle(nullptr_t) noexcept {}

  static coroutine_handle from_promise(Promise& promise) {
    coroutine_handle handle;
    handle.frame_ = __builtin_coro_promise(std::addressof(promise), alignof(Promise), true);
    return handle;
  }
  static constexpr coroutine_handle from_address(void* address) noexcept {
    coroutine_handle handle;
    handle.frame_ = address;
    return handle;
  }
  Promise& promise() const { return *static_cast<Promise*>(__builtin_coro_promise(frame_, alignof(Promise), false)); }
};

constexpr bool operator==(coroutine_handle<> left, coroutine_handle<> right) noexcept {
  return left.address() == right.address();
}
constexpr strong_ordering operator<=>(coroutine_handle<> left, coroutine_handle<> right) noexcept {
  // Pointers to unrelated frames compare through their addresses as numbers.
  const auto a = reinterpret_cast<uintptr_t>(left.address()), b = reinterpret_cast<uintptr_t>(right.address());
  return a <=> b;
}

template <class Promise>
struct hash<coroutine_handle<Promise>> {
  size_t operator()(const coroutine_handle<Promise>& handle) const noexcept { return hash<void*>()(handle.address()); }
};

struct noop_coroutine_promise {};

template <>
struct coroutine_handle<noop_coroutine_promise> : coroutine_handle<> {
  constexpr explicit operator bool() const noexcept { return true; }
  constexpr bool done() const noexcept { return false; }
  constexpr void operator()() const noexcept {}
  constexpr void resume() const noexcept {}
  constexpr void destroy() const noexcept {}
  noop_coroutine_promise& promise() const noexcept {
    return *static_cast<noop_coroutine_promise*>(
        __builtin_coro_promise(frame_, alignof(noop_coroutine_promise), false));
  }

private:
  friend coroutine_handle noop_coroutine() noexcept;
  coroutine_handle() noexcept { frame_ = __builtin_coro_noop(); }
};

using noop_coroutine_handle = coroutine_handle<noop_coroutine_promise>;
inline noop_coroutine_handle noop_coroutine() noexcept { return noop_coroutine_handle(); }

struct suspend_never {
  constexpr bool await_ready() const noexcept { return true; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

struct suspend_always {
  constexpr bool await_ready() const noexcept { return false; }
  constexpr void await_suspend(coroutine_handle<>) const noexcept {}
  constexpr void await_resume() const noexcept {}
};

}  // namespace std
