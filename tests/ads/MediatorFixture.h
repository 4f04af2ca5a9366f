#pragma once
// A mediator on scripted networks with a remote configuration set by hand, on a fresh engine, store
// and analytics client, with every per-run counter back at its launch value.
#include "ads/AdScript.h"
#include "ads/FreshLaunch.h"
#include "ads/ScriptedNetworks.h"
#include "ads/SuccessEvents.h"
#include "ads/ToastMessage.h"
#include "core/GameEnumsData.h"
#include "platform/analytics/Analytics.h"
#include "platform/object/DontDestroyOnLoad.h"
#include "platform/os/Device.h"
#include "platform/os/Toasts.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"
#include "promo/ZorvoXMLReader.h"
#include "race/GameController.h"
#include "support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

class MediatorFixture : public EngineFixture {
protected:
  void SetUp() override {
    ResetAdLayerForFreshLaunch();

    // The reader stays inactive: the test writes its values instead of a download.
    reader = engine.CreateObject("reader", nullptr, false)->AddComponent<ZorvoXMLReader>();
    ZorvoXMLReader::mee = reader;

    SceneObject* object = engine.CreateObject("AdScript", nullptr, false);
    mediator = object->AddComponent<AdScript>();
    object->AddComponent<DontDestroyOnLoad>();
    object->AddComponent<ToastMessage>();
    object->AddComponent<SuccessEvents>();
    internalPopup = engine.CreateObject("internalAdPopup", object, false);
    mediator->internalAdPopup = internalPopup;
    mediator->networkBID = "1234567";
    mediator->networkCID = "0a1b2c3d";
    mediator->UseNetworks(networkA, networkB, networkC);
    object->SetActive(true);
    RunFrames(1);
    calls.clear();
  }

  // The mediator unbinds from the scripted networks before they go.
  void TearDown() override {
    engine.Destroy(&mediator->Object());
    RunFrames(1);
    ZorvoXMLReader::mee = nullptr;
  }

  // The toasts shown so far (a toast appears in the frame after it was asked for).
  std::vector<std::string> ToastTexts() {
    std::vector<std::string> texts;
    for (const Toast& toast : Toasts::Of(engine).Shown()) texts.push_back(toast.text);
    return texts;
  }

  std::shared_ptr<ScriptedInterstitial> GiveNetworkAInterstitial(bool loaded) {
    networkA.nextLoaded = loaded;
    mediator->interstitial = networkA.CreateInterstitial("scripted");
    return networkA.made.back();
  }

  // A race controller that only takes the resume: its object stays inactive, so no race is built.
  void StartRaceController() {
    GameController::instance = engine.CreateObject("race", nullptr, false)->AddComponent<GameController>();
  }

  CallList calls;
  ScriptedNetworkA networkA{calls};
  ScriptedNetworkB networkB{calls};
  ScriptedNetworkC networkC{calls};
  ZorvoXMLReader* reader = nullptr;
  AdScript* mediator = nullptr;
  SceneObject* internalPopup = nullptr;
};

inline std::string CallsText(const std::vector<std::string>& entries) {
  std::string text = "[";
  for (const std::string& entry : entries) text += (text.size() > 1 ? ", " : "") + entry;
  return text + "]";
}
