#pragma once
// Brings the ad networks' events to the main thread. Each handler bound here runs on the network's
// thread only long enough to copy the event's arguments and post the real work to the engine's
// main-thread dispatcher; that work runs in a later frame, and not at all once the relay has closed.
// Closing unbinds every handler, so nothing is raised into an owner that has gone.
#include "platform/ads/AdEvent.h"
#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkBListener.h"
#include "platform/object/MainThreadDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

class AdCallbackRelay : public NetworkBListener {
public:
  using FinishHandler = std::function<void(const std::string&, NetworkBShowResult)>;

  AdCallbackRelay() = default;
  // A copied owner starts with nothing bound.
  AdCallbackRelay(const AdCallbackRelay&) : AdCallbackRelay() {}
  AdCallbackRelay& operator=(const AdCallbackRelay&) = delete;
  ~AdCallbackRelay() override { Close(); }

  // Main thread. Work is posted to `dispatcher` from now until Close.
  void Open(MainThreadDispatcher& dispatcher);
  void Close();
  bool IsOpen() const { return alive_ != nullptr && *alive_; }

  // Binds `onMain` to `event`: it runs on the main thread with the event's arguments.
  template <class... Args, class OnMain>
  void Bind(AdEvent<Args...>& event, OnMain onMain);
  // The same for an event of an object that may go before the relay closes (an interstitial that
  // a newer one replaced): it is unbound only while `owner` still lives.
  template <class... Args, class OnMain>
  void Bind(std::weak_ptr<void> owner, AdEvent<Args...>& event, OnMain onMain);

  // Registers with NetworkB; its finish notification reaches `onFinish` on the main thread.
  void Listen(NetworkB& network, FinishHandler onFinish);

  void OnNetworkBAdsReady(const std::string& /*placementId*/) override {}
  void OnNetworkBAdsDidError(const std::string& /*message*/) override {}
  void OnNetworkBAdsDidStart(const std::string& /*placementId*/) override {}
  void OnNetworkBAdsDidFinish(const std::string& placementId, NetworkBShowResult showResult) override;

private:
  template <class... Args, class OnMain>
  int Add(AdEvent<Args...>& event, OnMain onMain);
  // Safe from any thread: the flag itself is read on the main thread only.
  void Post(std::function<void()> work) const;

  MainThreadDispatcher* dispatcher_ = nullptr;
  std::shared_ptr<bool> alive_;
  std::vector<std::function<void()>> unbinds_;
  NetworkB* networkB_ = nullptr;
  FinishHandler onFinish_;
};

template <class... Args, class OnMain>
int AdCallbackRelay::Add(AdEvent<Args...>& event, OnMain onMain) {
  return event.Add([this, onMain](Args... args) {
    Post([onMain, copied = std::make_tuple(std::decay_t<Args>(args)...)] { std::apply(onMain, copied); });
  });
}

template <class... Args, class OnMain>
void AdCallbackRelay::Bind(AdEvent<Args...>& event, OnMain onMain) {
  unbinds_.push_back([&event, key = Add(event, std::move(onMain))] { event.Remove(key); });
}

template <class... Args, class OnMain>
void AdCallbackRelay::Bind(std::weak_ptr<void> owner, AdEvent<Args...>& event, OnMain onMain) {
  unbinds_.push_back([owner, &event, key = Add(event, std::move(onMain))] {
    if (owner.lock()) event.Remove(key);
  });
}
