#include "ads/MediatorFixture.h"

#include "platform/input/InputQueue.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Adds menu, exit and loading pages to the mediator, and notes when the menu scene loads, so that
// tests can compare the two times.
class AdScriptBootTest : public MediatorFixture {
protected:
  void SetUp() override {
    MediatorFixture::SetUp();
    // The scene's loader builds nothing and only writes down the time, which is all the timing
    // test needs.
    engine.RegisterScene("MenuScene", 1, [this](Engine& e) { menuLoadedAt = e.Time().Now(); });
    SceneObject* object = &mediator->Object();
    // Starts inactive, because MenuAdShownWithin takes the first frame that finds this page active
    // as the moment of showing.
    mediator->MenuAd = engine.CreateObject("MenuAd", object, false);
    mediator->MenuAdImage = engine.CreateObject("MenuAdImage", object)->AddComponent<Image>();
    mediator->exitPopUp = engine.CreateObject("exitPopUp", object, false);
    mediator->ExitAdImage = engine.CreateObject("ExitAdImage", object)->AddComponent<Image>();
    mediator->loadingPage = engine.CreateObject("loadingPage", object);
    mediator->dummyMenuAd = std::make_shared<Sprite>();
    mediator->dummyExitAd = std::make_shared<Sprite>();
  }

  // Runs until the menu advertisement shows or `seconds` have passed; its time after the start, if shown.
  std::optional<double> MenuAdShownWithin(double seconds) {
    const double start = engine.Time().Now();
    // Counts frames at 60 a second, so 12 seconds is 720 frames. The page is looked at after each
    // one, which makes the answer exact to a frame.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      RunFrames(1);
      if (mediator->MenuAd->ActiveSelf()) return engine.Time().Now() - start;
    }
    return std::nullopt;
  }

  // Empty until the menu scene loads. The timing test resets it for each case, so that a load from
  // the case before can't satisfy the check.
  std::optional<double> menuLoadedAt;
};

// The advertisement follows the menu scene by 1.2 s in both cases that show it. With the picture
// there, the menu loads at once and the page shows at 1.2 s. Without it, the menu waits 8 s and
// the page shows at 9.2 s with the dummy picture.
TEST_F(AdScriptBootTest, MenuAdvertisementTimingFollowsThePicture) {
  struct BootCase {
    const char* name;
    bool menuAdOn;
    bool pictureEarly;
    double menuAfter;
    std::optional<double> adAfter;
    bool dummyShown;
  };
  const BootCase cases[] = {
      {"picture early", true, true, 0.0, 1.2, false},
      {"picture late", true, false, 8.0, 9.2, true},
      {"menu advertisement off", false, false, 0.0, std::nullopt, false},
  };
  for (const BootCase& c : cases) {
    SCOPED_TRACE(c.name);
    menuLoadedAt.reset();
    mediator->MenuAd->SetActive(false);
    mediator->loadingPage->SetActive(true);
    // A new sprite for each case: the check below compares pointers, so it can tell this picture
    // from the dummy.
    const auto downloaded = std::make_shared<Sprite>();
    mediator->MenuAdImage->sprite = c.pictureEarly ? downloaded : nullptr;
    const double start = engine.Time().Now();
    // The reader's hand-over.
    if (c.menuAdOn)
      mediator->CheckMenuAd();
    else
      mediator->OpenMenuScene();
    // No frame runs between `start` and this call, so both times count from the same moment. The
    // case without an advertisement runs the full 12 s.
    const auto adAfter = MenuAdShownWithin(12.0);
    ASSERT_TRUE(menuLoadedAt.has_value()) << "expected the menu scene loaded";
    EXPECT_NEAR(*menuLoadedAt - start, c.menuAfter, 0.05) << "menu scene time";
    EXPECT_FALSE(mediator->loadingPage->ActiveSelf()) << "expected the loading page hidden";
    ASSERT_EQ(adAfter.has_value(), c.adAfter.has_value());
    if (c.adAfter) {
      EXPECT_NEAR(*adAfter, *c.adAfter, 0.05) << "menu advertisement time";
      EXPECT_EQ(mediator->MenuAdImage->sprite, c.dummyShown ? mediator->dummyMenuAd : downloaded);
    }
  }
}

TEST_F(AdScriptBootTest, PictureArrivingDuringTheWaitIsStillUsed) {
  mediator->CheckMenuAd();
  // Four seconds fall inside the 8 s wait for a late picture, so the sprite set next arrives while
  // the mediator is still waiting.
  RunSeconds(4.0);
  const auto downloaded = std::make_shared<Sprite>();
  mediator->MenuAdImage->sprite = downloaded;
  ASSERT_TRUE(MenuAdShownWithin(10.0).has_value());
  EXPECT_EQ(mediator->MenuAdImage->sprite, downloaded);
}

TEST_F(AdScriptBootTest, BackKeyOpensTheExitPageOnlyOnlineWithTheMenuAdvertisementOn) {
  struct BackCase {
    int menuAdActive;
    bool online;
    bool opens;
  };
  // Only the value 1 counts as on: 2 keeps the page closed just as 0 does, even online.
  const BackCase cases[] = {{1, true, true}, {1, false, false}, {0, true, false}, {2, true, false}};
  for (const BackCase& c : cases) {
    reader->MenuAdActive = c.menuAdActive;
    Device::SetInternetReachability(c.online ? NetworkReachability::ReachableViaCarrierDataNetwork
                                             : NetworkReachability::NotReachable);
    mediator->exitPopUp->SetActive(false);
    // Emptied so that the dummy found after opening must have been put there by this key press.
    mediator->ExitAdImage->sprite = nullptr;
    // Press and release are both queued before the single frame, which therefore handles a whole
    // key stroke.
    InputQueue::Of(engine).PushKey(InputKey::Back, true);
    InputQueue::Of(engine).PushKey(InputKey::Back, false);
    RunFrames(1);
    EXPECT_EQ(mediator->exitPopUp->ActiveSelf(), c.opens)
        << "MenuAdActive " << c.menuAdActive << ", online " << c.online << ": expected opens " << c.opens;
    if (c.opens) {
      EXPECT_EQ(mediator->ExitAdImage->sprite, mediator->dummyExitAd);
    }
  }
}

TEST_F(AdScriptBootTest, PausePassesToNetworkC) {
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  // The whole list is compared, so a pause call recorded by another network would fail the test
  // too.
  EXPECT_EQ(calls, (CallList{"C paused", "C resumed"}));
}

TEST_F(AdScriptBootTest, RatePromptOnlyUntilRatedAndOnline) {
  mediator->ratePopup = engine.CreateObject("ratePopup", &mediator->Object(), false);
  Device::SetInternetReachability(NetworkReachability::NotReachable);
  mediator->ShowRatePopup();
  EXPECT_FALSE(mediator->ratePopup->ActiveSelf()) << "expected no prompt offline";
  // From here on the device is online, so the rated flag alone decides whether the prompt opens.
  Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  GameEnumsData::isRadeDone(1);
  mediator->ShowRatePopup();
  EXPECT_FALSE(mediator->ratePopup->ActiveSelf()) << "expected no prompt once rated";
  GameEnumsData::isRadeDone(0);
  mediator->ShowRatePopup();
  EXPECT_TRUE(mediator->ratePopup->ActiveSelf());
}

// Builds the mediator inside each test instead of in SetUp, since the stored preferences have to
// be in place before it is activated.
class AdScriptCreationTest : public EngineFixture {
protected:
  void SetUp() override {
    Prefs::Install(std::make_unique<MemoryKeyValueStore>());
    Analytics::Install(nullptr);
  }
  AdScript* Create() {
    // Created inactive so that the pages and the networks are set before SetActive wakes the
    // component. The first-run test reads the pages straight after Create, with no frame run in
    // between.
    SceneObject* object = engine.CreateObject("AdScript", nullptr, false);
    auto* ads = object->AddComponent<AdScript>();
    ads->privacyPopup = engine.CreateObject("privacyPopup", object, false);
    ads->loadingPage = engine.CreateObject("loadingPage", object, false);
    // Starts active, so finding it inactive later proves that the component closed it.
    ads->MenuAd = engine.CreateObject("MenuAd", object, true);
    ads->UseNetworks(networkA, networkB, networkC);
    object->SetActive(true);
    return ads;
  }
  void TearDown() override {
    // Destroys the components and runs a frame while the scripted networks, which are members of
    // this fixture, still exist.
    for (auto* ads : engine.FindObjectsOfType<AdScript>(true)) engine.Destroy(&ads->Object());
    RunFrames(1);
  }
  // Declared before the networks because each of them is constructed with it; members are built in
  // this order and destroyed in reverse.
  CallList calls;
  ScriptedNetworkA networkA{calls};
  ScriptedNetworkB networkB{calls};
  ScriptedNetworkC networkC{calls};
};

TEST_F(AdScriptCreationTest, FirstRunShowsThePrivacyPromptAndTheLoadingPage) {
  AdScript* ads = Create();
  EXPECT_TRUE(ads->privacyPopup->ActiveSelf());
  EXPECT_TRUE(ads->loadingPage->ActiveSelf());
  EXPECT_FALSE(ads->MenuAd->ActiveSelf()) << "expected every popup closed";
  RunFrames(2);
  EXPECT_EQ(Prefs::GetString("isFbLike"), "false");
  ASSERT_FALSE(Analytics::Events().empty());
  EXPECT_EQ(Analytics::Events().back().ToString(), "Start:AdscriptScene:GameOpened");
  EXPECT_EQ(networkC.initKeys.size(), 2u) << "expected NetworkC initialised for both ad units";
}

TEST_F(AdScriptCreationTest, SecondRunKeepsThePromptHiddenAndTheStoredFlags) {
  // The stored mark of an earlier run. The first-run test leaves it out of its empty store and
  // gets the prompt.
  Prefs::SetInt("firstTime", 1);
  Prefs::SetString("isShare", "true");
  AdScript* ads = Create();
  RunFrames(2);
  EXPECT_FALSE(ads->privacyPopup->ActiveSelf());
  EXPECT_EQ(Prefs::GetString("isShare"), "true");
  // Never stored by this test, so "false" is the default filled in for a missing flag, while the
  // stored isShare keeps its value.
  EXPECT_EQ(Prefs::GetString("isSubscribe"), "false");
}

TEST_F(AdScriptCreationTest, TestModeReplacesTheIdsAndToastsAtEveryMenu) {
  AdScript* ads = Create();
  ads->Object().AddComponent<ToastMessage>();
  // Set after activation but before the first frame, and still in time for the networks'
  // initialisation.
  ads->isTestingIds = true;
  ads->testNetworkBID = "0000001";
  ads->networkCID = "0a1b2c3d";
  RunFrames(1);
  ads->RunActions(AdScript::myPage::menu, 1);
  ads->RunActions(AdScript::myPage::menu, 1);
  RunFrames(1);
  EXPECT_EQ(Toasts::Of(engine).Shown().size(), 2u) << "expected the test-ids toast at each menu";
  EXPECT_EQ(networkB.gameId, "0000001");
  EXPECT_TRUE(networkB.testMode);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "B init"), 1) << "expected NetworkB initialised once";
  EXPECT_EQ(networkC.initKeys.front(), "0a1b2c3d") << "expected NetworkC to keep its key";
}

}  // namespace
