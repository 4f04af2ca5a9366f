// The maker's own posters: until a picture arrives, the menu advertisement, the exit picture and the
// in-house ads show a poster of the game they advertise, lettered with its name and a call to play;
// a picture that arrives shows as it came, in its own proportions.
#include "promo/PromoFixture.h"

#include "ads/InternalAdHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <memory>
#include <optional>
#include <string>

namespace {

class PosterFrameTest : public PromoFixture {
protected:
  // The lettering of the frame, if it shows, and its name.
  std::optional<std::string> Lettering(const Image& frame) {
    SceneObject* lettering = frame.Object().FindChild(frame.Object().name + "Lettering");
    if (!lettering || !lettering->ActiveInHierarchy()) return std::nullopt;
    return lettering->FindChild(frame.Object().name + "PosterName")->GetComponent<Text>()->text;
  }
};

TEST_F(PosterFrameTest, TheStandInsArePostersOfTheirGamesAndADownloadedPictureShowsBare) {
  ads->MenuAd->SetActive(true);
  ads->exitPopUp->SetActive(true);
  ads->MenuAdImage->sprite = ads->dummyMenuAd;
  ads->ExitAdImage->sprite = ads->dummyExitAd;
  RunFrames(1);
  EXPECT_EQ(Lettering(*ads->MenuAdImage), ads->siblingGameOneName);
  EXPECT_EQ(Lettering(*ads->ExitAdImage), ads->siblingGameTwoName);
  for (Image* frame : {ads->MenuAdImage.Get(), ads->ExitAdImage.Get()}) {
    ASSERT_TRUE(frame->sprite);
    EXPECT_GT(frame->sprite->width, 0);
    EXPECT_TRUE(frame->preserveAspect) << frame->Object().name << ": a downloaded picture keeps its proportions";
  }
  EXPECT_NE(ads->dummyMenuAd, ads->dummyExitAd);

  ads->MenuAdImage->sprite = std::make_shared<Sprite>(Sprite{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 200), {}});
  RunFrames(1);
  EXPECT_EQ(Lettering(*ads->MenuAdImage), std::nullopt) << "a downloaded picture carries its own lettering";
}

// Each in-house picture is a poster of the game its tap opens, lettered with that game's name, its line
// under the picture.
TEST_F(PosterFrameTest, EachInHouseAdShowsThePosterAndLineOfItsOwnGame) {
  InternalAdHandler* handler = ads->internalAdPopup->GetComponent<InternalAdHandler>();
  ASSERT_TRUE(handler);
  ASSERT_EQ(handler->internalAdSprites.size(), 4u);
  const char* const names[] = {"Horse Jump", "Eagle Fly Race", "Elephant City Drive", "Cat Runner Rush"};
  ads->internalAdPopup->SetActive(true);
  for (std::size_t i = 0; i < 4; ++i) {
    handler->internalAd->sprite = handler->internalAdSprites[i];
    RunFrames(1);
    EXPECT_EQ(Lettering(*handler->internalAd), names[i]) << "picture " << i;
    EXPECT_FALSE(handler->motivationsTextStr[i].empty());
  }
}

}  // namespace
