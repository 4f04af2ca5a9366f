// The share prompt as the boot UI builds it: sharing hides it at once, declining shrinks it away.
#include "promo/PromoFixture.h"

#include "core/GameEnumsData.h"
#include "platform/os/ShareSheet.h"
#include "platform/ui/Text.h"
#include "promo/SharePopUp.h"

namespace {

// Opens the share prompt in SetUp and waits 1 s for it to settle, so a test starts with the prompt
// up.
class SharePopUpTest : public PromoFixture {
protected:
  void SetUp() override {
    PromoFixture::SetUp();
    // Has to be written before the prompt is shown, since the showing takes its text from the
    // reader.
    reader->ShareDescriptionText = "Share the race with your friends";
    prompt = ads->sharePopup->GetComponent<SharePopUp>();
    ASSERT_TRUE(prompt) << "expected the share prompt on sharePopup";
    ads->ShowSharePopup();
    RunSeconds(1.0);
  }

  SharePopUp* prompt = nullptr;
};

TEST_F(SharePopUpTest, ShowsTheConfiguredTextFollowedByASpace) {
  EXPECT_TRUE(Shown(ads->sharePopup));
  EXPECT_EQ(prompt->shareDescription->text, "Share the race with your friends ");
}

TEST_F(SharePopUpTest, SharingHidesThePromptAtOnceAndDecliningShrinksItAway) {
  struct Case {
    const char* button;
    // Frames after the tap's frame until the prompt is hidden.
    int framesToHide;
    int shareDone;
    std::size_t shares;
  };
  // 18 frames are 0.3 s, the time from the decline to the hiding; sharing hides the prompt within
  // the tap's own frame. Only sharing stores the done flag and starts a share.
  const Case cases[] = {{"ShareYesButton", 0, 1, 1}, {"ShareCloseButton", 18, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The sharing case leaves the flag at 1, and with that the prompt would refuse to open for the
    // declining case.
    GameEnumsData::isShareDone(0);
    ads->ShowSharePopup();
    RunSeconds(1.0);
    // Shares add up in the engine's sheet, so the case looks at the difference.
    const std::size_t sharesBefore = ShareSheet::Of(engine).Started().size();
    Script(std::string("click ") + c.button);
    if (c.framesToHide > 0) {
      // Stops one frame short of the hiding, at 17 of 18: the panel has already shrunk to nothing,
      // yet the prompt itself is still active.
      RunFrames(c.framesToHide - 1);
      EXPECT_TRUE(Shown(ads->sharePopup)) << "expected the prompt up while it shrinks";
      EXPECT_EQ(prompt->popup->LocalScale(), glm::vec3(0.0f));
      RunFrames(1);
    }
    EXPECT_FALSE(Shown(ads->sharePopup)) << "expected the prompt hidden " << c.framesToHide << " frames after the tap";
    EXPECT_EQ(GameEnumsData::isShareDone(), c.shareDone);
    EXPECT_EQ(ShareSheet::Of(engine).Started().size() - sharesBefore, c.shares);
    // Holds for both ways out: a panel left at zero would make the next showing start from a wrong
    // state.
    EXPECT_EQ(prompt->popup->LocalScale(), glm::vec3(1.0f)) << "expected the panel back at full size once hidden";
  }
}

}  // namespace
