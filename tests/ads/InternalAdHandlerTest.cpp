/*
 * Drives InternalAdHandler on a popup put together by hand: activating the popup makes it pick a
 * picture, AdClick turns the current index into an analytics event and a store link, and running
 * time brings in the close button. The pick depends on state outside the handler, namely the
 * static internalAdIndex, GameEnumsData::internalAdsOrder and the reader in ZorvoXMLReader::mee.
 * SetUp puts these back to known values, and a test then calls MakePopup before it opens or taps
 * anything.
 */
#include "ads/InternalAdHandler.h"

#include "core/GameEnumsData.h"
#include "platform/analytics/Analytics.h"
#include "platform/object/SceneObject.h"
#include "platform/os/Device.h"
#include "platform/os/Random.h"
#include "platform/ui/Image.h"
#include "promo/ZorvoXMLReader.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

class InternalAdHandlerTest : public EngineFixture {
protected:
  // The index and the order position are static and would otherwise carry over from the test
  // before. The fixed seed makes the random picks repeat from run to run.
  void SetUp() override {
    Analytics::Install(nullptr);
    Random::Seed(7);
    InternalAdHandler::internalAdIndex = 0;
    GameEnumsData::internalAdsOrder = 0;
    // Created inactive, so its values are those a test writes into it.
    reader = engine.CreateObject("reader", nullptr, false)->AddComponent<ZorvoXMLReader>();
    ZorvoXMLReader::mee = reader;
  }
  // The reader belongs to this test's engine, so the global pointer is dropped before a later test
  // could meet it.
  void TearDown() override { ZorvoXMLReader::mee = nullptr; }

  // The popup is created inactive and stays so while it is filled, so the handler has its
  // pictures, names and prefixes by the first activation. A currentGameIndex of -1 matches no
  // picture, which leaves the own-game rule out of play.
  void MakePopup(int pictures, int currentGameIndex = -1) {
    popup = engine.CreateObject("internalAdPopup", nullptr, false);
    handler = popup->AddComponent<InternalAdHandler>();
    handler->internalAd = engine.CreateObject("internalAd", popup)->AddComponent<Image>();
    for (int i = 0; i < pictures; ++i) {
      // Each picture is a separate object, because Open recognises a picture by its pointer.
      sprites.push_back(std::make_shared<Sprite>());
      handler->internalAdSprites.push_back(sprites.back());
      handler->motivationsTextStr.push_back("caption " + std::to_string(i));
    }
    handler->currentGameIndex = currentGameIndex;
    for (int i = 0; i < 20; ++i) handler->packageNames.push_back("game" + std::to_string(i));
    handler->storeLinkPrefix = "market://details?id=";
    handler->secondStoreLinkPrefix = "https://partner.example/details?id=";
  }

  // Opens the popup and tells which picture it shows.
  int Open() {
    // Activation triggers the pick, so the sprite is read while the popup is open. Closing it
    // again makes the next call a new opening.
    popup->SetActive(true);
    const auto shown = handler->internalAd->sprite;
    popup->SetActive(false);
    for (std::size_t i = 0; i < sprites.size(); ++i)
      if (sprites[i] == shown) return static_cast<int>(i);
    // Reached when the image shows none of the popup's sprites, for instance when it has none.
    return -1;
  }

  ZorvoXMLReader* reader = nullptr;
  SceneObject* popup = nullptr;
  InternalAdHandler* handler = nullptr;
  std::vector<std::shared_ptr<Sprite>> sprites;
};

// With 4 pictures the first four openings show four different ones, starting at 0. The fifth
// begins a new cycle and repeats the fourth.
TEST_F(InternalAdHandlerTest, RandomModeShowsEveryPictureOncePerCycle) {
  MakePopup(4);
  std::vector<int> shown;
  for (int opening = 0; opening < 5; ++opening) shown.push_back(Open());
  EXPECT_EQ(shown.front(), 0) << "expected the first picture first";
  EXPECT_EQ(std::set<int>(shown.begin(), shown.begin() + 4).size(), 4u) << "expected four different pictures";
  EXPECT_EQ(shown[4], shown[3]) << "expected the new cycle to start with the last pick";
}

// Picture 3 is both the next in turn and this game's own. It is the last of 4, so the one after it
// wraps round to 0.
TEST_F(InternalAdHandlerTest, ThisGamesOwnPictureIsReplacedByTheNext) {
  MakePopup(4, 3);
  InternalAdHandler::internalAdIndex = 3;
  EXPECT_EQ(Open(), 0);
}

// Openings one to three follow the remote order 2, 0, 1. The fourth finds the order used up and
// falls back to picture 0, and the fifth starts the order again at 2.
TEST_F(InternalAdHandlerTest, RemoteOrderWithFallbackAndWrap) {
  MakePopup(3);
  reader->InternalAdsShowFromXML = 1;
  reader->internalAdsOrderData = {2, 0, 1};
  std::vector<int> shown;
  for (int opening = 0; opening < 5; ++opening) shown.push_back(Open());
  EXPECT_EQ(shown, (std::vector<int>{2, 0, 1, 0, 2}));
}

TEST_F(InternalAdHandlerTest, TapOpensThePromotedGamesStorePage) {
  struct TapCase {
    int index;
    const char* link;
  };
  // A picture's index is not its package's index: 0 leads to game3, and both 2 and 8 lead to
  // game14. Index 11 uses the second prefix, and 16 has no link at all.
  const TapCase cases[] = {{0, "market://details?id=game3"},   {2, "market://details?id=game14"},
                           {8, "market://details?id=game14"},  {11, "https://partner.example/details?id=game16"},
                           {15, "market://details?id=game19"}, {16, ""}};
  MakePopup(20);
  for (const TapCase& c : cases) {
    InternalAdHandler::internalAdIndex = c.index;
    // Opened links pile up over the cases, so each case compares with the count just before its
    // tap.
    const std::size_t before = Device::OpenedUrls().size();
    // Starts the event list afresh, so exactly one event can be expected per tap.
    Analytics::Install(nullptr);
    handler->AdClick();
    ASSERT_EQ(Analytics::Events().size(), 1u);
    // The event is expected for index 16 as well: a tap is reported even when it opens no page.
    EXPECT_EQ(Analytics::Events().front().ToString(), "Complete:My_InternalAdClicked" + std::to_string(c.index));
    if (*c.link == '\0') {
      EXPECT_EQ(Device::OpenedUrls().size(), before) << "index " << c.index << ": expected no link";
    } else {
      ASSERT_EQ(Device::OpenedUrls().size(), before + 1) << "index " << c.index;
      EXPECT_EQ(Device::OpenedUrls().back(), c.link);
    }
  }
}

TEST_F(InternalAdHandlerTest, CloseButtonGrowsInOnlyAfterTwoSeconds) {
  MakePopup(2);
  SceneObject* close = engine.CreateObject("closeBtn", popup);
  handler->closeBtn = close;
  popup->SetActive(true);
  // The wait counts from the activation above. At 1.9 s the scale is still exactly zero; 0.7 s
  // more makes 2.6 s, which leaves the growth about 0.6 s to finish.
  RunSeconds(1.9);
  EXPECT_EQ(close->LocalScale(), glm::vec3(0.0f)) << "expected the close button hidden before 2 s";
  RunSeconds(0.7);
  EXPECT_NEAR(close->LocalScale().x, 1.0f, 1e-3f) << "expected full size at 2.5 s";
}

}  // namespace
