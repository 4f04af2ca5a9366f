/*
 * Doubles for the three ad networks: readiness questions are answered from plain fields, and loads
 * and shows are appended to a CallList owned elsewhere. The list is passed by reference into every
 * class, so calls to different networks keep their order relative to each other, and the list must
 * outlive the networks. A show only records; nothing ends an ad or pays a reward until the test
 * calls the stored listener or raises an event itself.
 */
#pragma once
// Ad networks whose readiness each test sets by hand and which write every call the mediator makes
// into one shared list ("A load", "B show video", "C load", ...). Their events are raised by the test
// on the test's thread, as a network would raise them on its own.
#include "platform/ads/NetworkA.h"
#include "platform/ads/NetworkB.h"
#include "platform/ads/NetworkC.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

using CallList = std::vector<std::string>;

class ScriptedInterstitial : public NetworkAInterstitial {
public:
  explicit ScriptedInterstitial(CallList& calls) : calls_(calls) {}
  bool loaded = false;
  bool destroyed = false;
  void LoadAd(const NetworkAAdRequest&) override { calls_.push_back("A load"); }
  // Destroying wins over loaded, so a destroyed interstitial is not ready even when the test left
  // loaded true.
  bool IsLoaded() const override { return loaded && !destroyed; }
  void Show() override { calls_.push_back("A show"); }
  void Destroy() override {
    destroyed = true;
    calls_.push_back("A destroy");
  }

private:
  CallList& calls_;
};

class ScriptedRewardedVideo : public NetworkARewardedVideo {
public:
  explicit ScriptedRewardedVideo(CallList& calls) : calls_(calls) {}
  bool loaded = false;
  void LoadAd(const NetworkAAdRequest&, const std::string&) override { calls_.push_back("A video load"); }
  bool IsLoaded() const override { return loaded; }
  void Show() override { calls_.push_back("A video show"); }

private:
  CallList& calls_;
};

class ScriptedNetworkA : public NetworkA {
public:
  // The video is built from the parameter, not from calls_: members are initialised in declaration
  // order and calls_ comes after video, so it is not bound yet.
  explicit ScriptedNetworkA(CallList& calls) : video(calls), calls_(calls) {}
  // Whether the next interstitial made reports loaded.
  bool nextLoaded = false;
  // Shared ownership keeps each interstitial alive after the mediator lets go of it, so a test can
  // still read destroyed.
  std::vector<std::shared_ptr<ScriptedInterstitial>> made;
  ScriptedRewardedVideo video;

  // The completion callback is dropped, so code waiting for it will not go on.
  void Initialize(std::function<void()>) override { calls_.push_back("A init"); }
  // Copies nextLoaded at creation. Changing it later affects only the next interstitial; for one
  // already made, set loaded on its entry in made.
  std::shared_ptr<NetworkAInterstitial> CreateInterstitial(const std::string&) override {
    made.push_back(std::make_shared<ScriptedInterstitial>(calls_));
    made.back()->loaded = nextLoaded;
    return made.back();
  }
  NetworkARewardedVideo& RewardedVideo() override { return video; }

private:
  CallList& calls_;
};

class ScriptedNetworkB : public NetworkB {
public:
  explicit ScriptedNetworkB(CallList& calls) : calls_(calls) {}
  std::map<std::string, bool> ready;
  // Null before AddListener and again after RemoveListener, so a test may raise events through it
  // only in between.
  NetworkBListener* listener = nullptr;
  std::string gameId;
  bool testMode = false;

  void AddListener(NetworkBListener& added) override { listener = &added; }
  void RemoveListener(NetworkBListener&) override { listener = nullptr; }
  void Initialize(const std::string& id, bool test) override {
    gameId = id;
    testMode = test;
    calls_.push_back("B init");
  }
  // A placement missing from the map counts as not ready; find is used because operator[] would
  // insert and cannot be called in a const method.
  bool IsReady(const std::string& placementId) const override {
    const auto found = ready.find(placementId);
    return found != ready.end() && found->second;
  }
  void Show(const std::string& placementId) override { calls_.push_back("B show " + placementId); }

private:
  CallList& calls_;
};

class ScriptedNetworkC : public NetworkC {
public:
  explicit ScriptedNetworkC(CallList& calls) : calls_(calls) {}
  bool interstitialReady = false;
  bool videoAvailable = false;
  std::vector<std::string> initKeys;

  // Goes into initKeys and not into the call list, so a test comparing calls sees no entry for
  // this network's start.
  void Init(const std::string& appKey, const std::vector<NetworkCAdUnit>&) override { initKeys.push_back(appKey); }
  void SetClientSideCallbacks(bool) override {}
  std::string GetAdvertiserId() const override { return "scripted"; }
  void ValidateIntegration() const override {}
  void LoadInterstitial() override { calls_.push_back("C load"); }
  bool IsInterstitialReady() const override { return interstitialReady; }
  void ShowInterstitial() override { calls_.push_back("C show"); }
  bool IsRewardedVideoAvailable() const override { return videoAvailable; }
  void ShowRewardedVideo() override { calls_.push_back("C video show"); }
  void OnApplicationPause(bool paused) override { calls_.push_back(paused ? "C paused" : "C resumed"); }

private:
  CallList& calls_;
};
