/*
 * Plays the free-gift popup against scripted networks and reads the coin balance to see which
 * video endings are paid. Gifts("WatchVideo") asks for a video and marks it pending in
 * SuccessEvents::isGiftVideoClick; the ending is then reported by hand through a network's
 * listener or event and takes effect after a frame. A resume pending in
 * GameController::isResumeVideoClick is settled first and keeps the coins from being paid. Both
 * flags and the balance outlast a single case, so the loops set or clear them themselves.
 */
#include "menu/GiftPopupFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SuccessEventsTest : public GiftPopupFixture {
protected:
  // The base SetUp comes first because the lines after it use the mediator it builds. NetworkB's
  // rewarded placement is made ready so that WatchVideo goes to it, and the race controller is
  // there to take a granted resume.
  void SetUp() override {
    GiftPopupFixture::SetUp();
    mediator->RunActions(AdScript::myPage::menu, 1);
    networkB.ready["rewardedVideo"] = true;
    StartRaceController();
    OpenPopup();
  }

  // NetworkB ends its rewarded placement; the mediator hears of it in the next frame.
  void FinishNetworkB(NetworkBShowResult result) {
    // Calls the listener directly, without a show before it, which is how a reward nobody asked
    // for can be played.
    networkB.listener->OnNetworkBAdsDidFinish("rewardedVideo", result);
    RunFrames(1);
  }
};

TEST_F(SuccessEventsTest, OnlyAWatchedGiftVideoWithNoResumePendingPaysTheVideoReward) {
  struct VideoCase {
    const char* name;
    bool resumePending;
    bool giftVideo;
    NetworkBShowResult result;
    int coins;
  };
  // Only the first row pays. In the fifth both flags are set and the video is watched, yet the
  // resume takes the reward and the gift pays 0.
  const VideoCase cases[] = {
      {"gift video watched", false, true, NetworkBShowResult::finished, 500},
      {"gift video skipped", false, true, NetworkBShowResult::skipped, 0},
      {"gift video not ready", false, true, NetworkBShowResult::failed, 0},
      {"resume video watched", true, false, NetworkBShowResult::finished, 0},
      {"resume asked for over a gift video", true, true, NetworkBShowResult::finished, 0},
      {"reward nobody asked for", false, false, NetworkBShowResult::finished, 0},
  };
  for (const VideoCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::SetInt("totalCoins", 0);
    GameController::isResumeVideoClick = c.resumePending;
    // Drops the calls of the case before, so the comparison below sees only this case's request.
    calls.clear();
    if (c.giftVideo) {
      gifts->Gifts("WatchVideo");
      EXPECT_EQ(calls, CallList{"B show rewardedVideo"}) << "expected NetworkB's rewarded placement asked for";
    }
    FinishNetworkB(c.result);
    EXPECT_EQ(Coins(), c.coins) << "expected " << c.coins << " coins, got " << Coins();
    EXPECT_FALSE(GameController::isResumeVideoClick) << "expected any pending resume granted";
    // Whatever happened, nothing is left to pay.
    gifts->Gifts("CloseBtn");
    OpenPopup();
    // Cleared so that a resume can't be what swallows the late reward; it has to go unpaid because
    // closing the popup left no gift pending.
    GameController::isResumeVideoClick = false;
    FinishNetworkB(NetworkBShowResult::finished);
    // The balance isn't reset in between, so it must still equal the case's own sum: 500 after a
    // watched gift video, 0 otherwise.
    EXPECT_EQ(Coins(), c.coins) << "expected a later reward to pay nothing, got " << Coins();
  }
}

// Here the popup isn't closed, so the ending itself has to clear the pending gift. Only the end of
// "rewardedVideo" does so; an unwatched "video" is another placement and leaves the gift waiting.
TEST_F(SuccessEventsTest, AGiftVideoEndedUnwatchedLeavesNothingForALaterRewardWhileThePopupStaysOpen) {
  struct EndCase {
    const char* placement;
    NetworkBShowResult result;
    bool stillPending;
  };
  const EndCase cases[] = {
      {"rewardedVideo", NetworkBShowResult::skipped, false},
      {"rewardedVideo", NetworkBShowResult::failed, false},
      {"video", NetworkBShowResult::skipped, true},
      {"video", NetworkBShowResult::failed, true},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " " + NetworkBShowResultName(c.result));
    Prefs::SetInt("totalCoins", 0);
    gifts->Gifts("WatchVideo");
    ASSERT_TRUE(SuccessEvents::instance->isGiftVideoClick);
    networkB.listener->OnNetworkBAdsDidFinish(c.placement, c.result);
    RunFrames(1);
    EXPECT_EQ(SuccessEvents::instance->isGiftVideoClick, c.stillPending)
        << "expected the gift video pending " << c.stillPending;
    // The reward comes from NetworkC although NetworkB was asked: a pending gift is paid whichever
    // network reports it. The sum is the gift's own 500, not the 10 named in the placement.
    networkC.onRewardedVideoAdRewarded.Raise(NetworkCPlacement{"DefaultRewardedVideo", "coins", 10});
    RunFrames(1);
    EXPECT_EQ(Coins(), c.stillPending ? 500 : 0)
        << "expected " << (c.stillPending ? 500 : 0) << " coins, got " << Coins();
    EXPECT_TRUE(mediator->freeGiftPopUp->ActiveSelf()) << "expected the popup still open";
  }
}

// One request followed by two finished endings: the first pays 500 and uses up the pending gift,
// so the second finds nothing to pay.
TEST_F(SuccessEventsTest, WatchedGiftVideoPaysOnceWhileThePopupStaysOpen) {
  gifts->Gifts("WatchVideo");
  FinishNetworkB(NetworkBShowResult::finished);
  FinishNetworkB(NetworkBShowResult::finished);
  EXPECT_EQ(Coins(), 500) << "expected the video paid once, got " << Coins();
}

}  // namespace
