/*
 * Function first passes through LoadOnce, so the library is opened by whichever call comes first.
 * The outcome sits in an atomic handle, which Loaded can read without waiting, and in a failure
 * text that the mutex guards because several threads may write or copy it.
 */
#include "platform/os/OnDemandLibrary.h"

#include <dlfcn.h>
#include <spdlog/spdlog.h>

OnDemandLibrary::~OnDemandLibrary() = default;  // the library stays: its threads may still run at exit

void OnDemandLibrary::LoadOnce() {
  // Concurrent first callers wait here for the one attempt. A failed load also uses up the flag,
  // so it is not tried again.
  std::call_once(once_, [this] {
    // RTLD_NOW resolves function references during loading, so an unresolved one fails here and
    // not in a later call.
    handle_ = dlopen(fileName_, RTLD_NOW | RTLD_LOCAL);
    if (handle_.load()) {
      spdlog::debug("Loaded {} for {}", fileName_, purpose_);
      return;
    }
    const char* error = dlerror();
    std::lock_guard lock(failureGuard_);
    failure_ = std::string(fileName_) + " could not be loaded: " + (error ? error : "unknown error");
    spdlog::error("No {}: {}", purpose_, failure_);
  });
}

void* OnDemandLibrary::Function(const char* name) {
  LoadOnce();
  void* handle = handle_.load();
  if (!handle) return nullptr;
  void* function = dlsym(handle, name);
  if (!function) {
    std::lock_guard lock(failureGuard_);
    failure_ = std::string(fileName_) + " has no " + name;
    spdlog::error("No {}: {}", purpose_, failure_);
  }
  return function;
}

bool OnDemandLibrary::Loaded() {
  // A load under way on another thread counts once it is done.
  return handle_.load() != nullptr;
}

std::string OnDemandLibrary::Failure() {
  std::lock_guard lock(failureGuard_);
  return failure_;
}
