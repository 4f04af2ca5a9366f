#pragma once
// The ad mediator's persistent UI as the boot scene builds it, in a test engine whose menu and race
// scenes come from the game's own data: online, the privacy prompt accepted, on a fresh store and
// analytics client. The configuration reader fetches nothing (the test writes its values), so the boot
// never hands over by itself: tests open the scenes they need. Scripts work the UI by object name.
#include "scenes/InGameSceneFixture.h"

#include "ads/AdScript.h"
#include "ads/AdScriptSettings.h"
#include "platform/analytics/Analytics.h"
#include "platform/os/Device.h"
#include "promo/PrivacyPolicy.h"
#include "promo/ZorvoXMLReader.h"
#include "scenes/ShippedSettings.h"
#include "scenes/builders/AdscriptScene.h"

#include <string>
#include <vector>

class PromoFixture : public InGameSceneFixture {
protected:
  void SetUp() override {
    InGameSceneFixture::SetUp();
    Analytics::Install(nullptr);
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    PrivacyPolicy::firstTime(1);
    linksBefore_ = Device::OpenedUrls().size();
    AdscriptScene::Build(engine, ShippedSettings().ads, "");
    ads = AdScript::_instance.Get();
    reader = ZorvoXMLReader::mee.Get();
    ASSERT_TRUE(ads && reader) << "expected the mediator and the reader built with the boot UI";
    // Its download of no address stops, or has failed already: no hand-over to the menus either way.
    reader->Object().SetActive(false);
    reader->CancelCallLater(&ZorvoXMLReader::CheckForMenuScene);
    // The loading page goes with the hand-over the reader would have made.
    ads->loadingPage->SetActive(false);
    RunFrames(1);
  }
  void TearDown() override {
    Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    InGameSceneFixture::TearDown();
  }

  // Runs the script; a failed line fails the test.
  void Script(const std::string& text) { EXPECT_EQ(Run(text), 0) << failure; }

  // The mediator's hand-over to the menus.
  void OpenMenuScene() {
    ads->OpenMenuScene();
    RunFrames(2);
  }

  // The links opened since the test began, oldest first.
  std::vector<std::string> OpenedLinks() const {
    const auto& all = Device::OpenedUrls();
    return {all.begin() + static_cast<std::ptrdiff_t>(linksBefore_), all.end()};
  }

  // The analytics events of the test ("Status:Name") that begin with `prefix`.
  static std::vector<std::string> EventsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const ProgressionEvent& event : Analytics::Events())
      if (const std::string text = event.ToString(); text.starts_with(prefix)) found.push_back(text);
    return found;
  }

  static bool Shown(const Ref<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

  AdScript* ads = nullptr;
  ZorvoXMLReader* reader = nullptr;

private:
  std::size_t linksBefore_ = 0;
};
