/*
 * Pins the sentences in which the report tells what an ad configuration makes the game do.
 * Documents start from AdsetupDocumentText's defaults with single values replaced, become a report
 * through AdsetupReport::OfText and are searched for expected pieces; a failed download goes
 * through OfFailedDownload and has no document. Because the checks look for substrings, the rest
 * of a report may change, but wording, spacing and punctuation inside a quoted piece may not.
 */
#include "promo/AdsetupReport.h"

#include "promo/AdsetupDocumentText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string ReportOf(const AdsetupDocumentText& document) { return AdsetupReport::OfText(document.Text()).Text(); }

TEST(AdsetupReportTest, ABrokenAdsOrderShowsWhereReadingStopsAndWhatIsLeftOut) {
  // Split at the underscores, this gives 0, 1, an empty piece and 3, which is why the report
  // blames entry 3, counted from one.
  const std::string report = ReportOf(AdsetupDocumentText().Set("AdsOrder", "AdsOrderValue", "0_1__3"));

  // One bad piece costs the whole list: the raw text is still quoted, but the list is absent, not
  // shortened to 0 and 1.
  EXPECT_THAT(report, HasSubstr("16  AdsOrder/AdsOrderValue -> AdsOrderValue, adsOrderData: \"0_1__3\" -> absent"));
  EXPECT_THAT(report, HasSubstr("17  RewardedAdsOrder/RewardedAdsOrderValue -> RewardedAdsOrderValue, "
                                "rewardedAdsOrderData: not read"));
  EXPECT_THAT(report, HasSubstr("Reading stops at row 16 (AdsOrder/AdsOrderValue): entry 3 of '0_1__3' is empty."));
  // The menu and exit pictures are still fetched although reading stopped at row 16; the
  // more-games ones are not.
  EXPECT_THAT(report, HasSubstr("fetch the menu advertisement from http://pictures.test/menuAd.png"));
  EXPECT_THAT(report, HasSubstr("fetch the exit advertisement"));
  EXPECT_THAT(report, Not(HasSubstr("fetch the more-games")));
  EXPECT_THAT(report, HasSubstr("interstitial sources, ad slot by ad slot: no order, so no source is ever asked"));
}

TEST(AdsetupReportTest, OrdersNameTheSourceOfEachTurnAndWhatIsNeverUsed) {
  // Entry 0 stands for NetworkA, 1 for NetworkB and 2 for NetworkC, so 1_1_0_2 reads B, B, A, C
  // and the fifth entry has no turn. The interstitial order starts again after its last turn; the
  // rewarded one does not, so with 2_3 the second request meets an entry without a source and the
  // third has no entry.
  const std::string longOrder = ReportOf(AdsetupDocumentText()
                                             .Set("AdsOrder", "AdsOrderValue", "1_1_0_2_3")
                                             .Set("RewardedAdsOrder", "RewardedAdsOrderValue", "2_3"));
  EXPECT_THAT(longOrder, HasSubstr("1 NetworkB, 2 NetworkB, 3 NetworkA, 4 NetworkC, then from the first again; "
                                   "entries after the fourth are never used"));
  EXPECT_THAT(longOrder, HasSubstr("request by request: 1 NetworkC, 2 no source (entry 3), 3 no source (no entry)"));
}

TEST(AdsetupReportTest, TheStartUpFollowsTheValuesThatDecideIt) {
  // The values are picked to miss the expected form narrowly: 2 where only 1 switches a thing
  // fully on, a word where a number of slots belongs, and level lists with a decimal point or one
  // entry too many.
  const std::string report = ReportOf(AdsetupDocumentText()
                                          .Set("AdId_Details", "MenuAdActive", "2")
                                          .Set("AdId_Details", "MoreGameIconsActive", "2")
                                          .Set("ShowAdFrom", "showAdFromIndex", "three")
                                          .Set("RateUs", "RateLevelNum", "4_8.0_12_16")
                                          .Set("ShareUs", "ShareLevelNum", "2.5"));
  EXPECT_THAT(report, HasSubstr("without a menu advertisement (MenuAdActive 2, not 1); the back key does nothing"));
  EXPECT_THAT(report, HasSubstr("skip no ad slot (showAdFromIndex \"three\")"));
  // 8.0 is a whole level and prints as 8, while 16 is the fourth entry and falls outside the three
  // that count.
  EXPECT_THAT(report, HasSubstr("rate prompt: 1 s after completing level 4, 8, 12 (when online and not yet done); "
                                "entries after the third are never consulted"));
  EXPECT_THAT(report, HasSubstr("share prompt: 1 s after completing level 2.5 (matches no level)"));
  EXPECT_THAT(report, HasSubstr("show the more-games icon bars but never offer the pop-up (MoreGameIconsActive 2"));

  // The untouched default document does skip slots, which shows that the word "three" above
  // switched the skipping off.
  EXPECT_THAT(ReportOf(AdsetupDocumentText()), HasSubstr("show nothing in the first 2 ad slots of a run"));
}

TEST(AdsetupReportTest, ThePauseBetweenInterstitialsIsAtLeastOneSecondAndShortFirstWithoutANetworkAStart) {
  struct PauseCase {
    const char* adDelay;
    const char* adsOrder;
    const char* expected;
  };
  // With 25 s and an order starting with 0, NetworkA, the pause holds throughout; starting with 1,
  // the first pause is 1 s. A delay of 0 is raised to 1 s, so the first pause no longer differs
  // and no exception is reported. The closing line break in two of the pieces proves that nothing
  // follows the sentence.
  const PauseCase cases[] = {
      {"25", "0_1_2_3", "after a level-fail page, at least 25 s apart\n"},
      {"25", "1_1_0_2",
       "at least 25 s apart, except that the run's first pause lasts 1 s (the ads order does not start with "
       "NetworkA"},
      {"0", "1_1_0_2", "after a level-fail page, at least 1 s apart\n"},
  };
  for (const PauseCase& c : cases) {
    SCOPED_TRACE(std::string(c.adDelay) + " s, order " + c.adsOrder);
    EXPECT_THAT(ReportOf(AdsetupDocumentText()
                             .Set("AdId_Details", "adDelay", c.adDelay)
                             .Set("AdsOrder", "AdsOrderValue", c.adsOrder)),
                HasSubstr(c.expected));
  }
}

TEST(AdsetupReportTest, LevelEntriesBeyondAWholeLevelNumberMatchNoLevel) {
  // 3000000000 lies above the largest int, 2147483647, and 1.5 has a fraction, so neither can
  // equal a level; -2147483648 is the smallest int and still counts as one. The long run of nines
  // fits a float, whose limit is about 3.4e38, and prints rounded as 1e+38.
  const std::string report = ReportOf(AdsetupDocumentText()
                                          .Set("RateUs", "RateLevelNum", "3000000000_-2147483648_1.5")
                                          .Set("ShareUs", "ShareLevelNum", "99999999999999999999999999999999999999"));
  EXPECT_THAT(report, HasSubstr("rate prompt: 1 s after completing level 3000000000 (matches no level), "
                                "-2147483648, 1.5 (matches no level) (when online"));
  EXPECT_THAT(report, HasSubstr("share prompt: 1 s after completing level 1e+38 (matches no level)"));
}

TEST(AdsetupReportTest, AFailedDownloadReadsNothingAndStartsWithTheInitialValues) {
  const std::string report = AdsetupReport::OfFailedDownload("HTTP status 404").Text();

  EXPECT_THAT(report, HasSubstr("The download failed (HTTP status 404)"));
  // Row numbers are padded to two columns, hence the space before the 1.
  EXPECT_THAT(report, HasSubstr(" 1  MenuAd/MenuAdImageurl -> MenuAdImageUrl: not read"));
  // A failed download still opens the menu, because the start-up is then described from the
  // initial values.
  EXPECT_THAT(report, HasSubstr("open the menu scene 5 s after the download, without a menu advertisement"));
  EXPECT_THAT(report, HasSubstr("fetch no pictures"));
  EXPECT_THAT(report, HasSubstr("hide the more-games icon bars"));
}

}  // namespace
