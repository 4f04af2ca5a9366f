#pragma once
// A shared library the program loads the first time one of its functions is called, not at start:
// the window's, the sound card's and the network's libraries (SDL2, libcurl) bring some eighty more
// with them, which a headless run, a --help or a race with no download never uses. The program
// defines the library's functions it calls as small forwarders (SdlOnDemand.cpp, CurlOnDemand.cpp)
// that find the real function here, so the code that calls them reads as if the library were linked.
#include <atomic>
#include <mutex>
#include <string>
#include <type_traits>

class OnDemandLibrary {
public:
  // `fileName` is the library's ABI name (its soname), `purpose` what the game uses it for (logs).
  OnDemandLibrary(const char* fileName, const char* purpose) : fileName_(fileName), purpose_(purpose) {}
  ~OnDemandLibrary();
  OnDemandLibrary(const OnDemandLibrary&) = delete;
  OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

  // The function named `name`, loading the library on first use; null when the library or the
  // function cannot be found (logged once, and told by Failure).
  void* Function(const char* name);
  // Whether the library has been loaded: what has never been loaded has nothing started.
  bool Loaded();
  // Why the library could not be loaded; empty while nothing failed.
  std::string Failure();

  // The function `Stub` stands in for, of the same type, from `library`; looked up once.
  template <auto Stub>
  static decltype(Stub) Real(OnDemandLibrary& library, const char* name) {
    static const auto real = reinterpret_cast<decltype(Stub)>(library.Function(name));
    return real;
  }

  // Calls the real function of `Stub` with `args`; without one, answers `fallback` (what the function
  // answers when it fails), or nothing for a function that answers nothing.
  template <auto Stub, class Fallback, class... Args>
  static auto Forward(OnDemandLibrary& library, const char* name, Fallback fallback, Args... args) {
    const auto real = Real<Stub>(library, name);
    using Result = std::invoke_result_t<decltype(Stub), Args...>;
    if constexpr (std::is_void_v<Result>) {
      if (real) real(args...);
    } else {
      return real ? real(args...) : static_cast<Result>(fallback);
    }
  }

private:
  void LoadOnce();

  const char* fileName_;
  const char* purpose_;
  std::once_flag once_;
  std::atomic<void*> handle_ = nullptr;
  std::mutex failureGuard_;
  std::string failure_;
};
