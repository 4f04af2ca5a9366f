/*
 * Drops late work through a shared flag: Open makes a new one, Post gives each job a copy, and
 * Close sets it to false. A queued job therefore still finds a valid flag after the relay is gone,
 * and opening again does not revive jobs cancelled by Close.
 */
#include "ads/AdCallbackRelay.h"

void AdCallbackRelay::Open(MainThreadDispatcher& dispatcher) {
  dispatcher_ = &dispatcher;
  alive_ = std::make_shared<bool>(true);
}

// Can be called repeatedly, and without Open: each step leaves nothing behind for the next call to
// undo.
void AdCallbackRelay::Close() {
  for (const auto& unbind : unbinds_) unbind();
  unbinds_.clear();
  if (networkB_ != nullptr) networkB_->RemoveListener(*this);
  networkB_ = nullptr;
  if (alive_) *alive_ = false;
  alive_.reset();
}

void AdCallbackRelay::Listen(NetworkB& network, FinishHandler onFinish) {
  onFinish_ = std::move(onFinish);
  networkB_ = &network;
  network.AddListener(*this);
}

// Copies both arguments into the job, since the caller's string may be gone by the time it runs.
void AdCallbackRelay::OnNetworkBAdsDidFinish(const std::string& placementId, NetworkBShowResult showResult) {
  Post([this, placementId, showResult] { onFinish_(placementId, showResult); });
}

// Before the first Open there is no dispatcher and the work is dropped. After Close the copied
// flag is null, so a job still gets posted but does nothing.
void AdCallbackRelay::Post(std::function<void()> work) const {
  if (dispatcher_ == nullptr) return;
  dispatcher_->Post([alive = alive_, work = std::move(work)] {
    if (alive && *alive) work();
  });
}
