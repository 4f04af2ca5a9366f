/*
 * Feeds documents to AdsetupParser and checks which values it stores, which hooks it calls and
 * where it stops. Each Reading runs one parse in its constructor and keeps the values, the outcome
 * and the hook calls for the checks. Rows are numbered 1 to 29 and read in order; the first fault
 * ends the reading, and what was stored before it stays. Most broken documents are the complete
 * one from AdsetupDocumentText with one piece changed, so the complete reading can serve as the
 * yardstick.
 */
#include "promo/AdsetupParser.h"

#include "promo/AdsetupDocumentText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads a document and keeps what the reading handed out.
struct Reading {
  // The hooks capture this and fill the members while Read runs. The parser that holds them is a
  // temporary, gone at the end of its statement, so no hook outlives the constructor.
  explicit Reading(const std::string& text) {
    AdsetupHooks hooks;
    hooks.adDelay = [this](int seconds) { adDelays.push_back(seconds); };
    // Copies all the values at the moment a picture starts. That snapshot is what lets a test tell
    // which rows had been read by then.
    hooks.picture = [this](const AdsetupPictureStart& start, const std::string& url) {
      pictures.push_back({start.picture, url, values});
    };
    outcome = AdsetupParser(values, std::move(hooks)).Read(text);
  }

  struct Picture {
    AdsetupPicture picture;
    std::string url;
    AdsetupValues valuesWhenStarted;
  };

  AdsetupValues values;
  AdsetupOutcome outcome;
  // The delay goes out through a hook and not into AdsetupValues. A list shows a missing or
  // repeated call as well as the number.
  std::vector<int> adDelays;
  std::vector<Picture> pictures;
};

TEST(AdsetupParserTest, ACompleteDocumentGivesEveryValue) {
  const Reading reading(AdsetupDocumentText().Text());
  const AdsetupValues& v = reading.values;

  // The text after the assertion is evaluated only when it fails, which is when there is a fault
  // to dereference.
  ASSERT_FALSE(reading.outcome.fault) << "row " << reading.outcome.fault->row << ": " << reading.outcome.fault->reason;
  EXPECT_EQ(reading.outcome.lastRowRead, 29);
  EXPECT_EQ(v.MenuAdImageUrl, "http://pictures.test/menuAd.png");
  EXPECT_EQ(v.MenuAdImageLink, "https://store.test/app?id=com.zorvogames.farmrun");
  EXPECT_EQ(v.ExitAdImageUrl, "http://pictures.test/exitAd.png");
  EXPECT_EQ(v.ExitAdImageLink, "https://store.test/app?id=com.zorvogames.citybus");
  EXPECT_EQ(v.MenuAdActive, 1);
  EXPECT_EQ(v.AdsActive, 1);
  EXPECT_EQ(reading.adDelays, std::vector<int>{25});
  EXPECT_FLOAT_EQ(v.LC_delay, 1.5f);
  EXPECT_FLOAT_EQ(v.LF_Delay, 0.75f);
  EXPECT_EQ(v.moreGamesIconsActive, 1);
  EXPECT_EQ(v.internalAdsActive, 1);
  EXPECT_EQ(v.InternalAdsShowFromXML, 1);
  EXPECT_EQ(v.OneSignalId, "5f0c7a1e-93b2-4d61-a8f4-2c9e1b7d3a50");
  EXPECT_EQ(v.RateLevelNum, "3_6_9");
  // The rate, share and two of the ads orders are cut into floats; the internal ads order below is
  // cut into ints.
  EXPECT_EQ(v.RateData, (std::vector<float>{3, 6, 9}));
  EXPECT_EQ(v.RateDescriptionText, "Enjoying the race? Rate us!");
  EXPECT_EQ(v.AdsOrderValue, "1_1_0_2");
  EXPECT_EQ(v.adsOrderData, (std::vector<float>{1, 1, 0, 2}));
  EXPECT_EQ(v.RewardedAdsOrderValue, "2_0_1");
  EXPECT_EQ(v.rewardedAdsOrderData, (std::vector<float>{2, 0, 1}));
  EXPECT_EQ(v.internalAdsOrderValue, "4_0_11_7");
  EXPECT_EQ(v.internalAdsOrderData, (std::vector<int>{4, 0, 11, 7}));
  EXPECT_EQ(v.ShareLevelNum, "5_10");
  EXPECT_EQ(v.ShareData, (std::vector<float>{5, 10}));
  EXPECT_EQ(v.ShareDescriptionText, "Share the race with your friends");
  EXPECT_EQ(v.showAdFromIndex, "3");
  EXPECT_EQ(v.MoreGamesImgUrl1, "http://pictures.test/moreGames1.png");
  EXPECT_EQ(v.MoreGamesImgUrl2, "http://pictures.test/moreGames2.png");
  EXPECT_EQ(v.MoreGamesImgLink1, "https://store.test/app?id=com.zorvogames.truckpark");
  EXPECT_EQ(v.MoreGamesImgLink2, "https://store.test/app?id=com.zorvogames.horsejump");
  EXPECT_EQ(v.moreGamesIconUrl_1, "http://pictures.test/icon1.png");
  EXPECT_EQ(v.moreGamesIconLink_1, "https://store.test/app?id=com.zorvogames.tractor");
  EXPECT_EQ(v.moreGamesIconUrl_2, "http://pictures.test/icon2.png");
  EXPECT_EQ(v.moreGamesIconLink_2, "https://store.test/app?id=com.zorvogames.dinorun");
}

// The order is proved by the snapshots: a field from the last row a picture waits for must be
// filled, and a field from the row after it must still have its initial value.
TEST(AdsetupParserTest, EachPictureDownloadStartsRightAfterTheRowsThatNameIt) {
  const Reading reading(AdsetupDocumentText().Text());

  ASSERT_EQ(reading.pictures.size(), 6u);
  const auto& p = reading.pictures;
  EXPECT_EQ(p[0].picture, AdsetupPicture::menuAd);
  EXPECT_EQ(p[0].url, "http://pictures.test/menuAd.png");
  EXPECT_NE(p[0].valuesWhenStarted.MenuAdImageLink, "") << "expected row 2 to be read before the menu picture";
  EXPECT_EQ(p[0].valuesWhenStarted.ExitAdImageUrl, "") << "expected the menu picture before row 3";
  EXPECT_EQ(p[1].picture, AdsetupPicture::exitAd);
  EXPECT_EQ(p[1].url, "http://pictures.test/exitAd.png");
  EXPECT_NE(p[1].valuesWhenStarted.ExitAdImageLink, "");
  // The document sets MenuAdActive to 1, so 0 here means row 5 had not been read.
  EXPECT_EQ(p[1].valuesWhenStarted.MenuAdActive, 0) << "expected the exit picture before row 5";
  EXPECT_EQ(p[2].picture, AdsetupPicture::moreGames1);
  EXPECT_EQ(p[2].url, "http://pictures.test/moreGames1.png");
  EXPECT_EQ(p[3].picture, AdsetupPicture::moreGames2);
  EXPECT_EQ(p[3].url, "http://pictures.test/moreGames2.png");
  // Both pictures wait for row 25, the second link, though the first picture's own address and
  // link are rows 22 and 24. The message prints i - 1 because indexes 2 and 3 are pictures 1 and
  // 2.
  for (int i : {2, 3}) {
    EXPECT_NE(p[i].valuesWhenStarted.MoreGamesImgLink2, "") << "expected row 25 before more-games picture " << i - 1;
    EXPECT_EQ(p[i].valuesWhenStarted.moreGamesIconUrl_1, "")
        << "expected more-games picture " << i - 1 << " before row 26";
  }
  EXPECT_EQ(p[4].picture, AdsetupPicture::moreGamesIcon1);
  EXPECT_EQ(p[4].url, "http://pictures.test/icon1.png");
  EXPECT_NE(p[4].valuesWhenStarted.moreGamesIconLink_1, "");
  EXPECT_EQ(p[4].valuesWhenStarted.moreGamesIconUrl_2, "");
  EXPECT_EQ(p[5].picture, AdsetupPicture::moreGamesIcon2);
  EXPECT_EQ(p[5].url, "http://pictures.test/icon2.png");
  EXPECT_NE(p[5].valuesWhenStarted.moreGamesIconLink_2, "");
}

// A document broken in one place, the row reading stops at, the last row whose value is kept, and the
// last row whose list is cut into numbers.
struct StopCase {
  const char* name;
  std::string text;
  int faultRow;
  // Can lie before, at or after faultRow. A row that is missing or no number stores nothing, so
  // this is the row before it; a broken list keeps its text, so this is at least the list's own
  // row.
  int valuesThrough;
  // Matters for rows that have a list. Elsewhere SameRowList is true whatever this says.
  int listsThrough;
};

// Compares the one field a row writes, reached through the member pointer in the row's
// destination. The branches must be if constexpr because the destination types have different
// members: lists have text, others have field. The mediator delay is not kept in AdsetupValues, so
// there is nothing to compare and it counts as the same.
bool SameRowValue(const AdsetupRow& row, const AdsetupValues& a, const AdsetupValues& b) {
  return std::visit(
      [&](const auto& destination) {
        using D = std::decay_t<decltype(destination)>;
        if constexpr (std::is_same_v<D, AdsetupMediatorDelay>)
          return true;
        else if constexpr (std::is_same_v<D, AdsetupDecimalList> || std::is_same_v<D, AdsetupIntegerList>)
          return a.*destination.text == b.*destination.text;
        else
          return a.*destination.field == b.*destination.field;
      },
      row.destination);
}

// Compares the cut numbers apart from the text, since a list can be kept as text without being
// cut. Rows without a list count as the same.
bool SameRowList(const AdsetupRow& row, const AdsetupValues& a, const AdsetupValues& b) {
  if (const auto* list = std::get_if<AdsetupDecimalList>(&row.destination)) return a.*list->entries == b.*list->entries;
  if (const auto* list = std::get_if<AdsetupIntegerList>(&row.destination)) return a.*list->entries == b.*list->entries;
  return true;
}

class AdsetupStopTest : public ::testing::TestWithParam<StopCase> {};

// Checks all rows against two yardsticks: rows up to the stop must match the complete reading, and
// later ones must match untouched values. This catches both a value lost before the fault and one
// written after it.
TEST_P(AdsetupStopTest, ReadingStopsAtTheFaultKeepingWhatCameBefore) {
  const StopCase& c = GetParam();
  const Reading complete(AdsetupDocumentText().Text());
  const AdsetupValues initial;
  const Reading reading(c.text);

  ASSERT_TRUE(reading.outcome.fault) << "expected reading to stop at row " << c.faultRow;
  EXPECT_EQ(reading.outcome.fault->row, c.faultRow) << reading.outcome.fault->reason;
  EXPECT_NE(reading.outcome.fault->reason, "");
  EXPECT_EQ(reading.outcome.lastRowRead, c.valuesThrough);
  for (const AdsetupRow& row : AdsetupRows()) {
    const bool kept = row.number <= c.valuesThrough;
    // (The broken row's own text, where it is kept, is the broken one.)
    if (row.number != c.faultRow || !kept) {
      EXPECT_TRUE(SameRowValue(row, reading.values, kept ? complete.values : initial))
          << "row " << row.number << " (" << row.storedIn << "): expected "
          << (kept ? "its new value" : "its initial value");
    }
    const bool cut = row.number <= c.listsThrough;
    EXPECT_TRUE(SameRowList(row, reading.values, cut ? complete.values : initial))
        << "row " << row.number << " (" << row.storedIn << "): expected the list " << (cut ? "cut" : "absent");
  }
  // The delay is row 7, so its hook must have been called once if reading got that far and not at
  // all otherwise.
  EXPECT_EQ(reading.adDelays.size(), c.valuesThrough >= 7 ? 1u : 0u);
  std::size_t started = 0;
  // For LfDelayEmpty values are kept through row 8, so the menu and exit pictures have started and
  // the other four have not.
  for (const AdsetupPictureStart& start : AdsetupPictureStarts())
    if (start.afterRow <= c.valuesThrough) ++started;
  EXPECT_EQ(reading.pictures.size(), started) << "expected only the pictures of rows read to start";
}

// The complete document with one attribute changed, so a fault can come only from that value.
std::string With(const char* element, const char* attribute, const char* value) {
  return AdsetupDocumentText().Set(element, attribute, value).Text();
}

// The three numbers are the fault row, the last value kept and the last list cut. RateLevelsBroken
// is 14, 15, 13: the list of row 14 is cut after the description in row 15 has been read, so both
// texts are kept. With the description missing the fault is row 15 instead, and the sound list of
// row 14 is never cut. AdsOrderEmptyPiece is 16, 16, 15 because that list is cut right after its
// own row.
INSTANTIATE_TEST_SUITE_P(
    Faults, AdsetupStopTest,
    ::testing::Values(
        StopCase{"NotXml", "this is not a document", 1, 0, 0},
        StopCase{"OtherRoot", "<Zorvogames><MenuAd MenuAdImageurl=\"a\" MenuAdImgLink=\"b\"/></Zorvogames>", 1, 0, 0},
        StopCase{"NoMenuAd", AdsetupDocumentText().RemoveElement("MenuAd").Text(), 1, 0, 0},
        StopCase{"NoMenuAdLink", AdsetupDocumentText().RemoveAttribute("MenuAd", "MenuAdImgLink").Text(), 2, 1, 0},
        StopCase{"MenuAdActiveNotWhole", With("AdId_Details", "MenuAdActive", "1x"), 5, 4, 4},
        StopCase{"MenuAdActiveDecimal", With("AdId_Details", "MenuAdActive", "1.0"), 5, 4, 4},
        StopCase{"AdDelayDecimal", With("AdId_Details", "adDelay", "2.5"), 7, 6, 6},
        StopCase{"LcDelayComma", With("AdId_Details", "LC_Delay", "1,5"), 8, 7, 7},
        StopCase{"LfDelayEmpty", With("AdId_Details", "LF_Delay", ""), 9, 8, 8},
        StopCase{"RateLevelsBroken", With("RateUs", "RateLevelNum", "3__9"), 14, 15, 13},
        StopCase{"NoRateDescription", AdsetupDocumentText().RemoveAttribute("RateUs", "RateDescription").Text(), 15, 14,
                 13},
        StopCase{"AdsOrderEmptyPiece", With("AdsOrder", "AdsOrderValue", "0_1__3"), 16, 16, 15},
        StopCase{"InternalOrderDecimal", With("InternalAdsOrder", "InternalAdsOrderValue", "1_2.5"), 18, 18, 17},
        StopCase{"ShareLevelsLeadingUnderscore", With("ShareUs", "ShareLevelNum", "_5"), 19, 20, 18},
        StopCase{"NoSecondIcon", AdsetupDocumentText().RemoveElement("MoreGamesIcon_2").Text(), 28, 27, 27}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
  std::string text;
  std::optional<std::vector<float>> entries;  // none: malformed
};

TEST(AdsetupParserTest, ListsAreCutAtEveryUnderscoreAndAnEmptyPieceIsMalformed) {
  const ListCase cases[] = {
      {"0_1_2_3", std::vector<float>{0, 1, 2, 3}},
      {"5", std::vector<float>{5}},
      {"2.0_1.5", std::vector<float>{2, 1.5f}},
      {"-1_+2", std::vector<float>{-1, 2}},
      {"0_1_2_3_0_1", std::vector<float>{0, 1, 2, 3, 0, 1}},
      {"", std::nullopt},
      {"_", std::nullopt},
      {"1_", std::nullopt},
      {"_1", std::nullopt},
      {"1__2", std::nullopt},
      {"1_a", std::nullopt},
      {"1 _2", std::nullopt},
      {"1-2", std::nullopt},
      {"1,2", std::nullopt},
  };
  for (const ListCase& c : cases) {
    // Each text goes through a whole document, so the rows before 16 are sound and a fault must
    // come from the list.
    const Reading reading(With("AdsOrder", "AdsOrderValue", c.text.c_str()));
    EXPECT_EQ(reading.values.AdsOrderValue, c.text) << "expected the text kept whatever its list";
    if (c.entries) {
      EXPECT_EQ(reading.values.adsOrderData, *c.entries) << "for '" << c.text << "'";
      EXPECT_FALSE(reading.outcome.fault) << "for '" << c.text << "'";
    } else {
      // A malformed list leaves no part behind: "1_a" gives an empty list, not one holding the 1.
      EXPECT_TRUE(reading.values.adsOrderData.empty()) << "for '" << c.text << "'";
      ASSERT_TRUE(reading.outcome.fault) << "expected '" << c.text << "' to be malformed";
      EXPECT_EQ(reading.outcome.fault->row, 16);
    }
  }
}

TEST(AdsetupParserTest, TheInternalAdsOrderIsAListOfWholeNumbers) {
  const Reading whole(With("InternalAdsOrder", "InternalAdsOrderValue", "4_0_-1_+11"));
  EXPECT_EQ(whole.values.internalAdsOrderData, (std::vector<int>{4, 0, -1, 11}));
  // "1.0" is refused here though the float lists accept "2.0", because these entries are read as
  // whole numbers.
  const Reading decimal(With("InternalAdsOrder", "InternalAdsOrderValue", "4_1.0"));
  EXPECT_TRUE(decimal.values.internalAdsOrderData.empty());
  ASSERT_TRUE(decimal.outcome.fault);
  EXPECT_EQ(decimal.outcome.fault->row, 18);
}

TEST(AdsetupParserTest, TheFirstElementOfANameCountsEvenWhenALaterOneHasTheValue) {
  AdsetupDocumentText document;
  std::string text = document.Text();
  // A second AdId_Details before the end: never consulted.
  text.insert(text.find("</ZorvoGames>"), "  <AdId_Details MenuAdActive=\"0\" />\n");
  EXPECT_EQ(Reading(text).values.MenuAdActive, 1);

  // A first MenuAd without its link stops reading, though a later MenuAd has one.
  std::string broken = AdsetupDocumentText().RemoveAttribute("MenuAd", "MenuAdImgLink").Text();
  // Inserted before the closing tag to stay inside the single root. The address checked below is
  // the first MenuAd's and not "x", so the two elements are not merged.
  broken.insert(broken.find("</ZorvoGames>"), "  <MenuAd MenuAdImageurl=\"x\" MenuAdImgLink=\"y\" />\n");
  const Reading reading(broken);
  ASSERT_TRUE(reading.outcome.fault);
  EXPECT_EQ(reading.outcome.fault->row, 2);
  EXPECT_EQ(reading.values.MenuAdImageUrl, "http://pictures.test/menuAd.png");
}

TEST(AdsetupParserTest, NamesMatchWithTheirCaseAndOtherElementsAndAttributesAreIgnored) {
  // Set matches case too, so menuAdActive="7" is added beside MenuAdActive="1". The parser must
  // take the 1 and pass over the rest.
  const Reading extra(AdsetupDocumentText()
                          .Set("Unknown", "thing", "1")
                          .Set("AdId_Details", "menuAdActive", "7")
                          .Set("AdId_Details", "Extra", "x")
                          .Text());
  EXPECT_FALSE(extra.outcome.fault);
  EXPECT_EQ(extra.values.MenuAdActive, 1);

  // The attribute is now there in the wrong case alone, which counts as missing: row 5 faults and
  // the value stays 0.
  const Reading wrongCase(AdsetupDocumentText()
                              .RemoveAttribute("AdId_Details", "MenuAdActive")
                              .Set("AdId_Details", "menuAdActive", "1")
                              .Text());
  ASSERT_TRUE(wrongCase.outcome.fault);
  EXPECT_EQ(wrongCase.outcome.fault->row, 5);
  EXPECT_EQ(wrongCase.values.MenuAdActive, 0);
}

// An empty text is a value here, unlike an empty number, which is a fault. The ampersand and
// quotes are escaped by the document text and must come back as they were, with the outer spaces
// kept.
TEST(AdsetupParserTest, TextsAreTakenUnchangedEmptyOnesIncluded) {
  const Reading reading(AdsetupDocumentText()
                            .Set("ShowAdFrom", "showAdFromIndex", "not a number")
                            .Set("OneSignalId", "onesigID", "")
                            .Set("RateUs", "RateDescription", "  Rate & enjoy \"5\" stars ")
                            .Text());
  EXPECT_FALSE(reading.outcome.fault);
  EXPECT_EQ(reading.values.showAdFromIndex, "not a number");
  EXPECT_EQ(reading.values.OneSignalId, "");
  EXPECT_EQ(reading.values.RateDescriptionText, "  Rate & enjoy \"5\" stars ");
}

TEST(AdsetupParserTest, TheDemoSitesDocumentReadsWholeAndNamesItsOwnPictures) {
  const std::filesystem::path site = std::filesystem::path(AR_SOURCE_DIR) / "assets" / "remote";
  std::ifstream file(site / "AdsetupXML.xml", std::ios::binary);
  // Checked before reading, so that a missing file is reported as such and not as a parse fault in
  // an empty text.
  ASSERT_TRUE(file) << "expected the demo document in " << site;
  std::ostringstream text;
  text << file.rdbuf();
  const Reading reading(text.str());

  ASSERT_FALSE(reading.outcome.fault) << "row " << reading.outcome.fault->row << ": " << reading.outcome.fault->reason;
  ASSERT_EQ(reading.pictures.size(), 6u);
  for (const Reading::Picture& picture : reading.pictures) {
    // Takes what follows the last slash. With no slash rfind gives npos, and adding 1 wraps to 0,
    // so the whole address is used.
    const std::string name = picture.url.substr(picture.url.rfind('/') + 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(site / name)) << "expected " << name << " on the demo site";
  }
}

}  // namespace
