/*
 * Drives the gift popup mainly through Gifts(name), where the name picks the action, and checks
 * the coins, stored flags, opened links and done markers that follow. The flags stay in the store
 * when a popup goes, and the next popup reads them when it starts. Two kinds of store watch the
 * writes: the commit recorder shows which keys are stored together, and WatchedStore calls back
 * before each write, so that writes can be placed among links and markers.
 */
#include "menu/GiftPopupFixture.h"

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "support/CommitRecordingStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class GiftHandlerTest : public GiftPopupFixture {};

// Builds failure text: two steps give "[link, done]", and an empty list gives "[]".
std::string Joined(const std::vector<std::string>& steps) {
  std::string text;
  for (const std::string& step : steps) text += (text.empty() ? "" : ", ") + step;
  return "[" + text + "]";
}

TEST_F(GiftHandlerTest, LabelsNameEachGiftsCoinsAndTheMediatorsVideoReward) {
  struct LabelCase {
    int socialCoins;
    int videoCoins;
    const char* like;
    const char* share;
    const char* subscribe;
    const char* video;
  };
  const LabelCase cases[] = {
      {1000, 500, "Like and Earn 1000 Coins.", "Share and Earn 1000 Coins.", "Subscribe and Earn 1000 Coins.",
       "Watch and Earn 500 Coins."},
      {250, 750, "Like and Earn 250 Coins.", "Share and Earn 250 Coins.", "Subscribe and Earn 250 Coins.",
       "Watch and Earn 750 Coins."},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.video);
    GiftHandler* popup = BuildPopup();
    // The amounts are set after the popup is built and before it opens, so the labels are checked
    // against values other than any built in.
    popup->fbLikeCoins = popup->fbShareCoins = popup->subscribeCoins = c.socialCoins;
    mediator->videoRewardCoins = c.videoCoins;
    OpenPopup();
    EXPECT_EQ(popup->likeText->text, c.like);
    EXPECT_EQ(popup->shareText->text, c.share);
    EXPECT_EQ(popup->subscribeText->text, c.subscribe);
    EXPECT_EQ(popup->videoText->text, c.video);
    EXPECT_EQ(GiftHandler::_instance.Get(), popup) << "expected the opened popup published";
    popup->Gifts("CloseBtn");
  }
}

TEST_F(GiftHandlerTest, EachSocialGiftPaysOnceRecordsItsFlagAndShowsDone) {
  struct SocialCase {
    const char* name;
    const std::string* flag;
    // A pointer to member lets one loop reach a different button of the same popup in each case.
    Ref<Button> GiftHandler::*button;
    const char* link;  // empty: the gift opens nothing
  };
  const SocialCase cases[] = {
      {"Like", &GameEnumsData::isFbLike, &GiftHandler::fbLike, kSocialPage},
      {"Subscribe", &GameEnumsData::isSubscribe, &GiftHandler::Subscribe, kChannel},
      {"Share", &GameEnumsData::isShare, &GiftHandler::share, ""},
  };
  OpenPopup();
  // Installed once the popup is open, so writes made while opening are not recorded; clearing the
  // list for each gift then keeps the cases apart.
  CommitRecordingStore& store = CommitRecordingStore::InstallOverCurrent();
  int expectedCoins = 0;
  for (const SocialCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<Button>& button = gifts->*c.button;
    ASSERT_FALSE(Taken(button)) << "expected the gift open before it is taken";
    // The list of opened links grows through the whole test, so its length is kept here and only
    // what comes after it is compared.
    const std::size_t linksBefore = Device::OpenedUrls().size();
    store.commits.clear();
    gifts->Gifts(c.name);
    // The flag and the coins as one: a gift is never used up unpaid.
    const std::vector<std::vector<std::string>> commits{{*c.flag, "totalCoins"}};
    EXPECT_EQ(store.commits, commits) << "expected " << CommitsText(commits) << ", got " << CommitsText(store.commits);
    // A running total of 1000, 2000 and 3000, which would also show a gift that paid twice or
    // changed an earlier payment.
    expectedCoins += 1000;
    EXPECT_EQ(Coins(), expectedCoins) << "expected " << expectedCoins << " coins, got " << Coins();
    EXPECT_EQ(Prefs::GetString(*c.flag), "true");
    EXPECT_TRUE(Taken(button)) << "expected the button disabled with its done marker shown";
    const std::vector<std::string> opened(Device::OpenedUrls().begin() + static_cast<long>(linksBefore),
                                          Device::OpenedUrls().end());
    // Looks at the first character of the link: for an empty text that is the terminating zero,
    // and the expected list is then empty.
    EXPECT_EQ(opened, *c.link ? std::vector<std::string>{c.link} : std::vector<std::string>{})
        << "expected " << (*c.link ? c.link : "no link") << ", got " << Joined(opened);
  }
}

TEST_F(GiftHandlerTest, LikeWithNoCoinsPaysAThousandAndCannotBePressedAgain) {
  OpenPopup();
  // Waits until the popup has slid in, so that the tap meets the button at its resting place.
  RunSeconds(GiftHandler::kSlideInSeconds);
  ASSERT_EQ(Coins(), 0);
  Tap("Like");
  EXPECT_EQ(Coins(), 1000) << "expected 1000 coins, got " << Coins();
  EXPECT_EQ(Prefs::GetString("isFbLike"), "true");
  EXPECT_TRUE(Taken(gifts->fbLike));
  // Goes through the pointer as a player's press does, since the disabled button is what has to
  // stop it; a direct call to Gifts would not involve the button.
  Tap("Like");
  EXPECT_EQ(Coins(), 1000) << "expected a taken gift to pay nothing more, got " << Coins();
}

TEST_F(GiftHandlerTest, TakenGiftStaysDoneInTheNextRunsPopup) {
  OpenPopup();
  gifts->Gifts("Like");
  gifts->Gifts("CloseBtn");

  GiftHandler* next = BuildPopup();
  // Building the popup alone does not read the flags. The marker must appear on opening, which
  // shows that it comes from the store and not from the popup closed earlier.
  ASSERT_FALSE(Taken(next->fbLike)) << "expected the new popup to read the flag only when it starts";
  OpenPopup();
  EXPECT_TRUE(Taken(next->fbLike)) << "expected the stored like disabled at popup start";
  EXPECT_FALSE(Taken(next->Subscribe));
  EXPECT_FALSE(Taken(next->share));
}

TEST_F(GiftHandlerTest, ShareMenuOpensTheShareSheetAndPaysNoGift) {
  OpenPopup();
  gifts->Gifts("ShareMenu");
  EXPECT_EQ(Coins(), 0) << "expected no coins, got " << Coins();
  for (const std::string* flag : {&GameEnumsData::isFbLike, &GameEnumsData::isShare, &GameEnumsData::isSubscribe})
    EXPECT_EQ(Prefs::GetString(*flag), "false") << "expected " << *flag << " untouched";
  // This is the integer flag of the share sheet, kept apart from the text flag isShare that marks
  // the gift as taken and still reads "false".
  EXPECT_EQ(GameEnumsData::isShareDone(), 1) << "expected the share recorded as done";
  EXPECT_FALSE(Taken(gifts->share));
}

TEST_F(GiftHandlerTest, UnknownNamesDoNothing) {
  OpenPopup();
  // Names are matched exactly: an empty name, a lower-case one, one with a trailing space and one
  // that is no gift all do nothing.
  for (const char* name : {"", "like", "Like ", "FreeGift"}) gifts->Gifts(name);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(mediator->freeGiftPopUp->ActiveSelf());
  EXPECT_TRUE(calls.empty()) << "expected no ad shown, got " << CallsText(calls);
}

// A store that tells the test of every write, before it happens.
class WatchedStore final : public KeyValueStore {
public:
  explicit WatchedStore(std::function<void(const std::string&)> beforeSet) : beforeSet_(std::move(beforeSet)) {}
  bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
  std::optional<StoredValue> Get(const std::string& key) const override { return values_.Get(key); }
  void Set(const std::string& key, const StoredValue& value) override {
    // Called before the value is stored, so the callback still finds the state that led up to the
    // write.
    beforeSet_(key);
    values_.Set(key, value);
  }
  std::map<std::string, StoredValue> All() const override { return values_.All(); }

private:
  std::function<void(const std::string&)> beforeSet_;
  MemoryKeyValueStore values_;
};

TEST_F(GiftHandlerTest, SocialGiftsOpenRecordShowAndPayInTheirOwnOrder) {
  struct OrderCase {
    const char* name;
    Ref<Button> GiftHandler::*button;
    std::vector<std::string> steps;
  };
  const OrderCase cases[] = {
      {"Like", &GiftHandler::fbLike, {"link", "set isFbLike", "set totalCoins", "done"}},
      {"Subscribe", &GiftHandler::Subscribe, {"link", "set isSubscribe", "done", "set totalCoins"}},
      {"Share", &GiftHandler::share, {"set isShare", "set totalCoins", "done"}},
  };
  OpenPopup();
  for (const OrderCase& c : cases) {
    const Ref<Button>& button = gifts->*c.button;
    std::vector<std::string> steps;
    std::size_t links = Device::OpenedUrls().size();
    bool done = false;
    // What happened since the last look: a link opened, the button shown done.
    auto look = [&] {
      // Links are noted ahead of the marker, so if both changed since the last look they are
      // listed in this order whichever came first.
      if (Device::OpenedUrls().size() != links) steps.emplace_back("link");
      links = Device::OpenedUrls().size();
      // Noted just once, at the first look that finds the button taken.
      if (!done && Taken(button)) steps.emplace_back("done");
      done = Taken(button);
    };
    Prefs::Install(std::make_unique<WatchedStore>([&](const std::string& key) {
      // Looking before adding the write puts earlier events ahead of it: for Subscribe the marker
      // changes between the two writes, so "done" lands between "set isSubscribe" and "set
      // totalCoins".
      look();
      steps.push_back("set " + key);
    }));
    gifts->Gifts(c.name);
    // No write follows the last step, so one more look is needed to catch the marker of Like and
    // Share, which is shown after the coins are stored.
    look();
    EXPECT_EQ(steps, c.steps) << c.name << ": expected " << Joined(c.steps) << ", got " << Joined(steps);
  }
}

}  // namespace
