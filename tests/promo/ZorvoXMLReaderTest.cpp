/*
 * Runs the configuration reader against a local HTTP server and a temporary data folder, from the
 * download to the hand-over to the menus. A reader is configured while its object is inactive and
 * then switched on; it downloads the document, saves it, reads the values and fetches the
 * pictures. Whatever the download brings, the hand-over is expected five seconds of game time
 * after the document was dealt with. Tests therefore wait first for the hand-over to be scheduled
 * and then, where pictures matter, for the remaining downloads to end.
 */
#include "promo/ZorvoXMLReader.h"

#include "platform/TempFolder.h"
#include "platform/image/TestPictures.h"
#include "platform/log/LogCapture.h"
#include "platform/object/SceneObject.h"
#include "platform/os/DataFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "promo/AdsetupDocumentText.h"
#include "support/EngineFixture.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The order matters: Document() and the icon tests pick paths by index, with the menu picture at
// 0, the exit picture at 1 and the icons at 4 and 5.
const char* const kPicturePaths[] = {"/pictures/menuAd.png",     "/pictures/exitAd.png", "/pictures/moreGames1.png",
                                     "/pictures/moreGames2.png", "/pictures/icon1.png",  "/pictures/icon2.png"};

class ZorvoXMLReaderTest : public EngineFixture {
protected:
  void SetUp() override {
    // The data folder is a process-wide setting, so the earlier one is kept here and put back in
    // TearDown for the tests that follow.
    previousFolder_ = DataFolder::Path();
    DataFolder::Use(folder.Path().string());
    for (const char* path : kPicturePaths) server.Serve(path, test_pictures::Png(40, 20));
    // The icons replace the 40 x 20 pictures served in the loop. Their widths of 32 and 24 differ,
    // so a test can tell whether each arrived in its own place.
    server.Serve("/pictures/icon1.png", test_pictures::Png(32, 32));
    server.Serve("/pictures/icon2.png", test_pictures::Png(24, 24));
  }
  void TearDown() override { DataFolder::Use(previousFolder_); }

  // The complete document, its pictures on the test server.
  AdsetupDocumentText Document() const {
    // The picture addresses are filled in at run time because they point at this test's own
    // server; elements not set here keep the text builder's contents.
    return AdsetupDocumentText()
        .Set("MenuAd", "MenuAdImageurl", server.Url(kPicturePaths[0]))
        .Set("ExitAd", "ExitAdImgUrl", server.Url(kPicturePaths[1]))
        .Set("MoreGames", "MoreGamesImageUrl1", server.Url(kPicturePaths[2]))
        .Set("MoreGames", "MoreGamesImageUrl2", server.Url(kPicturePaths[3]))
        .Set("MoreGamesIcon_1", "MoreGamesIcon_1_Url", server.Url(kPicturePaths[4]))
        .Set("MoreGamesIcon_2", "MoreGamesIcon_2_Url", server.Url(kPicturePaths[5]));
  }

  void ServeDocument(const std::string& text) { server.Serve("/AdsetupXML.xml", text, 200, "text/xml"); }

  // A reader made the way the boot scene makes it: settings first, then its object comes alive.
  ZorvoXMLReader& StartReader(const std::string& url, HttpLimits limits = kAdsetupDocumentLimits,
                              const std::function<void(ZorvoXMLReader&)>& configure = {}) {
    // The last argument creates the object inactive, so the component does not start before its
    // address and limits are in place.
    SceneObject* object = engine.CreateObject("XmlReader", nullptr, false);
    auto* reader = object->AddComponent<ZorvoXMLReader>();
    reader->XMLLink = url;
    reader->documentLimits = limits;
    // Runs after the address and limits are set and before the start, so a test can override them
    // or plant sprites the reader is to find.
    if (configure) configure(*reader);
    object->SetActive(true);
    return *reader;
  }

  // Frames run until `done` holds, with a pause after each while downloads are under way. The
  // wall-clock bound only keeps a broken transfer from hanging the test.
  bool RunUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + 60s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      RunFrames(1);
      // Game time moves with the frames, not the clock. The short sleep gives a transfer real time
      // to progress; with no download running, a five-second game wait passes without sleeping.
      if (engine.Sequences().Count() > 0) std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Until the document has been dealt with and the hand-over is waiting; answers the game time then.
  double RunUntilHandOverIsDue(const ZorvoXMLReader& reader) {
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(RunUntil([&] { return reader.IsCallPending(&ZorvoXMLReader::CheckForMenuScene); }))
        << "expected the hand-over to be scheduled";
    // This is the game time of the frame in which the call was first seen pending, the base from
    // which tests measure the five seconds.
    return engine.Time().Now();
  }

  // Until the document's request and every picture download have finished.
  void RunUntilDownloadsEnd() {
    // Call this after RunUntilHandOverIsDue: picture downloads may still be running when the
    // hand-over is scheduled, and a picture checked too early could be missing.
    EXPECT_TRUE(RunUntil([&] { return engine.Sequences().Count() == 0; })) << "expected the downloads to end";
  }

  // Sorted, because parallel downloads may reach the server in any order. Duplicates are kept, so
  // a picture fetched twice makes a comparison fail.
  std::vector<std::string> RequestedPictures() const {
    std::vector<std::string> pictures;
    for (const std::string& path : server.RequestedPaths())
      if (path.starts_with("/pictures/")) pictures.push_back(path);
    std::sort(pictures.begin(), pictures.end());
    return pictures;
  }

  std::string SavedFile() const { return folder.File("AdsetupXML.xml"); }

  std::string SavedText() const {
    // Binary mode keeps line ends as they were saved, so the text can be compared byte for byte. A
    // missing file gives an empty text.
    std::ifstream file(SavedFile(), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Views the reader as its values part, so that == compares the configuration values and leaves
  // out the rest of the reader, such as its address and sprites.
  static const AdsetupValues& Values(const ZorvoXMLReader& reader) { return reader; }

  TestHttpServer server;
  TempFolder folder;

private:
  std::string previousFolder_;
};

TEST_F(ZorvoXMLReaderTest, ACompleteDocumentIsSavedReadAndItsPicturesFetched) {
  const std::string text = Document().Text();
  ServeDocument(text);
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"));
  EXPECT_EQ(ZorvoXMLReader::mee.Get(), &reader) << "expected mee to be the reader from its creation";

  RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  EXPECT_EQ(SavedText(), text) << "expected the body saved unchanged";
  EXPECT_EQ(reader.MenuAdActive, 1);
  EXPECT_EQ(reader.adsOrderData, (std::vector<float>{1, 1, 0, 2}));
  EXPECT_EQ(reader.moreGamesIconLink_2, "https://store.test/app?id=com.zorvogames.dinorun");
  std::vector<std::string> all(std::begin(kPicturePaths), std::end(kPicturePaths));
  std::sort(all.begin(), all.end());
  // Both lists are sorted and compared whole, so a picture missing, repeated or unexpected would
  // fail here.
  EXPECT_EQ(RequestedPictures(), all) << "expected each of the six pictures fetched once";
  ASSERT_TRUE(reader.moreGamesIcon1Sprite) << "expected the first icon kept in the reader";
  EXPECT_EQ(reader.moreGamesIcon1Sprite->width, 32);
  ASSERT_TRUE(reader.moreGamescon2Sprite) << "expected the second icon kept in the reader";
  EXPECT_EQ(reader.moreGamescon2Sprite->width, 24);
}

// Six pictures at the side cap, each scaled down as it is decoded to the side its place keeps. At the
// places' own sides all six fit; kept at 2048 x 2048 (16 MB decoded) only four fit the 64 MB budget,
// and the last two to arrive are refused from their headers, each with a log line.
TEST_F(ZorvoXMLReaderTest, LargePicturesAreScaledDownAndTogetherKeepNoMoreThanTheBudget) {
  struct Case {
    // An empty KeptSides, as in the first case, stands for the reader's own default sides.
    ZorvoXMLReader::KeptSides sides;
    long refused;
  };
  const std::string large = test_pictures::Png(4096, 4096);
  for (const Case c : {Case{{}, 0}, Case{{2048, 2048}, 2}}) {
    for (const char* path : kPicturePaths) server.Serve(path, large);
    ServeDocument(Document().Text());
    // A new capture for each case, so the refusals of one are not counted in the other.
    LogCapture log;
    // The sides have to be set before the reader starts, since pictures are scaled while they are
    // decoded.
    ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"), kAdsetupDocumentLimits,
                                         [&](ZorvoXMLReader& r) { r.keptSides = c.sides; });
    RunUntilHandOverIsDue(reader);
    RunUntilDownloadsEnd();

    const std::vector<std::string> warnings = log.Lines(spdlog::level::warn);
    const auto refused = std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) {
      return line.find("past what the pictures may keep together") != std::string::npos;
    });
    EXPECT_EQ(refused, c.refused) << "kept at " << c.sides.advertisement << " and " << c.sides.icon;
    // Which two pictures are refused depends on the order of arrival, so in the second case an
    // icon may be absent; its size is checked only if it was kept.
    for (const auto& icon : {reader.moreGamesIcon1Sprite, reader.moreGamescon2Sprite})
      if (icon) {
        EXPECT_EQ(icon->width, c.sides.icon) << "expected a kept icon scaled down";
        EXPECT_EQ(icon->height, c.sides.icon) << "expected a kept icon scaled down";
      }
    if (c.refused == 0) {
      EXPECT_TRUE(reader.moreGamesIcon1Sprite && reader.moreGamescon2Sprite);
    }
    // Removes this case's reader, with the pictures it holds, before the next case makes its own.
    engine.Destroy(&reader.Object());
  }
}

TEST_F(ZorvoXMLReaderTest, TheBootHandsOverFiveSecondsAfterTheDocumentWasDealtWith) {
  // The value 2 also shows that a number other than 1 is stored as it came and does not hold up
  // the hand-over.
  ServeDocument(Document().Set("AdId_Details", "MenuAdActive", "2").Text());
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"));

  const double scheduled = RunUntilHandOverIsDue(reader);
  EXPECT_EQ(reader.MenuAdActive, 2);
  EXPECT_FALSE(reader.ShowsMenuAd()) << "expected MenuAdActive 2 to count as no menu advertisement";
  // The call stops being pending in the frame that runs it, so the time read next is the time of
  // the hand-over.
  ASSERT_TRUE(RunUntil([&] { return !reader.IsCallPending(&ZorvoXMLReader::CheckForMenuScene); }));
  EXPECT_NEAR(engine.Time().Now() - scheduled, 5.0, 1e-6) << "expected the hand-over 5 s of game time later";
}

TEST_F(ZorvoXMLReaderTest, AnEmptyPieceInTheAdsOrderKeepsRowsOneToFifteenAndTheMenuAndExitPictures) {
  // Splitting 0_1__3 at the underscores gives 0, 1, an empty piece and 3. The empty piece is no
  // number, so reading stops there: values read earlier stay and later ones keep their initial
  // state.
  ServeDocument(Document().Set("AdsOrder", "AdsOrderValue", "0_1__3").Text());
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"));

  RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  EXPECT_EQ(reader.MenuAdImageUrl, server.Url(kPicturePaths[0]));
  EXPECT_EQ(reader.MenuAdActive, 1);
  EXPECT_FLOAT_EQ(reader.LF_Delay, 0.75f);
  EXPECT_EQ(reader.RateData, (std::vector<float>{3, 6, 9}));
  EXPECT_EQ(reader.RateDescriptionText, "Enjoying the race? Rate us!");
  // The raw text is stored before it is split, so it survives although the list made from it stays
  // empty.
  EXPECT_EQ(reader.AdsOrderValue, "0_1__3");
  EXPECT_TRUE(reader.adsOrderData.empty()) << "expected no ads order list";
  EXPECT_EQ(reader.RewardedAdsOrderValue, "");
  EXPECT_EQ(reader.showAdFromIndex, "");
  EXPECT_EQ(reader.moreGamesIconLink_2, "");
  // The pictures for more games and the icons are not requested, as reading ended before the
  // reader got to them.
  EXPECT_EQ(RequestedPictures(), (std::vector<std::string>{"/pictures/exitAd.png", "/pictures/menuAd.png"}));
  EXPECT_FALSE(reader.moreGamesIcon1Sprite);
}

TEST_F(ZorvoXMLReaderTest, ADocumentWithoutMenuAdGivesNoValuesAndNoPictures) {
  // The other elements are still complete, so this shows that one missing element at the start
  // leaves even their values unread.
  ServeDocument(Document().RemoveElement("MenuAd").Text());
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"));

  RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  EXPECT_TRUE(Values(reader) == AdsetupValues{}) << "expected every value in its initial state";
  EXPECT_TRUE(RequestedPictures().empty()) << "expected no picture download";
}

// A download that fails, or a body that comes through but is no document; only the latter is saved.
struct FailedDownload {
  // Serves three purposes: it picks the address in UrlFor, is the path on the server for most
  // cases, and becomes the test's name.
  const char* name;
  bool bodySaved;
};

class ZorvoXMLReaderFailureTest : public ZorvoXMLReaderTest, public ::testing::WithParamInterface<FailedDownload> {
protected:
  // Two names stand for ports without a working server; any other name is a path on the test
  // server, which the test must have served.
  std::string UrlFor(const std::string& name) {
    if (name == "refused") return refusing.Url("/AdsetupXML.xml");
    if (name == "silent") return silent.Url("/AdsetupXML.xml");
    return server.Url("/" + name);
  }

  TestPort refusing{TestPort::Kind::refusing};
  TestPort silent{TestPort::Kind::silent};
};

TEST_P(ZorvoXMLReaderFailureTest, NothingIsReadNoPictureStartsAndTheBootStillHandsOver) {
  const FailedDownload& failure = GetParam();
  // The 404 and 500 replies carry a complete document, so a reader that ignored the status would
  // fill in values and fail the test.
  server.Serve("/missing", Document().Text(), 404, "text/xml");
  server.Serve("/broken", Document().Text(), 500, "text/xml");
  // A complete document padded past 1 MiB.
  std::string padded = Document().Text();
  // The spaces go in before the closing tag, so the document stays well formed and its size alone
  // is the reason to refuse it.
  padded.insert(padded.find("</ZorvoGames>"), std::string(1024 * 1024, ' '));
  server.Serve("/oversized", padded, 200, "text/xml");
  server.Serve("/notxml", "<html><body>Site under maintenance</body>", 200, "text/html");
  HttpLimits limits = kAdsetupDocumentLimits;
  limits.total = 300ms;  // the silent server: seconds in the game, a moment in the test

  ZorvoXMLReader& reader = StartReader(UrlFor(failure.name), limits);
  const double scheduled = RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  // Success here means the transfer, not the content: the HTML page counts as downloaded and is
  // saved, yet gives no values.
  EXPECT_EQ(reader.www.Succeeded(), failure.bodySaved);
  EXPECT_TRUE(Values(reader) == AdsetupValues{}) << "expected every value in its initial state";
  EXPECT_TRUE(RequestedPictures().empty()) << "expected no picture download";
  EXPECT_EQ(std::filesystem::exists(SavedFile()), failure.bodySaved);
  ASSERT_TRUE(RunUntil([&] { return !reader.IsCallPending(&ZorvoXMLReader::CheckForMenuScene); }));
  EXPECT_NEAR(engine.Time().Now() - scheduled, 5.0, 1e-6);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Failures, ZorvoXMLReaderFailureTest,
                         ::testing::Values(FailedDownload{"missing", false}, FailedDownload{"broken", false},
                                           FailedDownload{"refused", false}, FailedDownload{"silent", false},
                                           FailedDownload{"oversized", false}, FailedDownload{"notxml", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZorvoXMLReaderTest, ATextThatIsNoDocumentIsSavedAsItCameButGivesNoValues) {
  // The body element is closed but html is not, so the text is not well-formed XML either.
  ServeDocument("<html><body>Site under maintenance</body>");
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"));

  RunUntilHandOverIsDue(reader);

  EXPECT_TRUE(reader.www.Succeeded()) << "expected the download itself to succeed";
  EXPECT_EQ(SavedText(), "<html><body>Site under maintenance</body>");
  EXPECT_TRUE(Values(reader) == AdsetupValues{});
}

TEST_F(ZorvoXMLReaderTest, ACopyLeftByAnEarlierRunIsNeverReadAfterAFailedDownload) {
  const std::string stale = Document().Text();
  // The temporary stream closes at the end of this statement, so the whole copy is on disk before
  // the reader starts. It is a valid document, so reading it by mistake would show up as values.
  std::ofstream(SavedFile(), std::ios::binary) << stale;
  ZorvoXMLReader& reader = StartReader(server.Url("/gone"));

  RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  EXPECT_TRUE(Values(reader) == AdsetupValues{}) << "expected the earlier run's copy to be ignored";
  EXPECT_TRUE(RequestedPictures().empty());
  // The old copy is neither changed nor removed, so the file's presence alone does not prove that
  // this run's download worked.
  EXPECT_EQ(SavedText(), stale) << "expected no file written for a failed download";
}

TEST_F(ZorvoXMLReaderTest, WithoutADataFolderTheDocumentIsNotRead) {
  ServeDocument(Document().Text());
  // Replaces the folder chosen in SetUp; TearDown restores the one from before the test.
  DataFolder::Use("");
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"));

  RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  // The download itself does not need the folder, but the values are read by way of the saved
  // file, so they stay in their initial state and no picture is asked for.
  EXPECT_TRUE(reader.www.Succeeded());
  EXPECT_TRUE(Values(reader) == AdsetupValues{});
  EXPECT_TRUE(RequestedPictures().empty());
}

TEST_F(ZorvoXMLReaderTest, AnEmptyAddressIsLoggedAndCountsAsAFailedDownload) {
  // The capture has to exist before the reader does, or an error logged at its start would be
  // missed.
  LogCapture log;
  ZorvoXMLReader& reader = StartReader("");

  const double scheduled = RunUntilHandOverIsDue(reader);
  const std::vector<std::string> errors = log.Lines(spdlog::level::err);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "please give xml link in xml reader in inspector"), errors.end())
      << "expected the missing-address error";
  EXPECT_TRUE(Values(reader) == AdsetupValues{});
  // The hand-over follows the same five-second rule as after a download that failed on the
  // network.
  ASSERT_TRUE(RunUntil([&] { return !reader.IsCallPending(&ZorvoXMLReader::CheckForMenuScene); }));
  EXPECT_NEAR(engine.Time().Now() - scheduled, 5.0, 1e-6);
}

struct IconReplies {
  const char* name;
  // A std::string, because picture bytes can contain zeros, at which a plain C string would end.
  std::string icon1;
  int icon1Status;
  std::string icon2;
  int icon2Status;
};

class ZorvoXMLReaderIconTest : public ZorvoXMLReaderTest, public ::testing::WithParamInterface<IconReplies> {};

TEST_P(ZorvoXMLReaderIconTest, AnIconThatFailsLeavesWhatTheReaderHad) {
  const IconReplies& replies = GetParam();
  // These replies take the place of the good icons served in SetUp; the other four pictures stay
  // valid.
  server.Serve(kPicturePaths[4], replies.icon1, replies.icon1Status);
  server.Serve(kPicturePaths[5], replies.icon2, replies.icon2Status);
  ServeDocument(Document().Text());
  // The sprites are compared as pointers later, so even an equal picture in a new sprite would
  // count as a replacement.
  const auto earlier1 = std::make_shared<const Sprite>(test_pictures::Gradient(3, 3));
  const auto earlier2 = std::make_shared<const Sprite>(test_pictures::Gradient(5, 5));
  ZorvoXMLReader& reader = StartReader(server.Url("/AdsetupXML.xml"), kAdsetupDocumentLimits, [&](ZorvoXMLReader& r) {
    r.moreGamesIcon1Sprite = earlier1;
    r.moreGamescon2Sprite = earlier2;
  });

  RunUntilHandOverIsDue(reader);
  RunUntilDownloadsEnd();

  // Six requests prove that both icons were asked for, so the earlier sprites stayed because the
  // replies failed and not because nothing was tried.
  EXPECT_EQ(RequestedPictures().size(), 6u);
  EXPECT_EQ(reader.moreGamesIcon1Sprite, earlier1);
  EXPECT_EQ(reader.moreGamescon2Sprite, earlier2);
}

// Each pair fails in two ways: a PNG signature followed by rubbish, a header claiming 20000 x
// 20000, an empty body, plain text, and intact pictures sent with status 404 or 500, where the
// status alone must rule them out.
INSTANTIATE_TEST_SUITE_P(Icons, ZorvoXMLReaderIconTest,
                         ::testing::Values(IconReplies{"CorruptAndHuge", "\x89PNG\r\n\x1a\n garbage", 200,
                                                       test_pictures::PngClaiming(20000, 20000), 200},
                                           IconReplies{"EmptyAndMissing", "", 200, test_pictures::Png(8, 8), 404},
                                           IconReplies{"TextAndServerError", "<ZorvoGames/>", 200,
                                                       test_pictures::Png(8, 8), 500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZorvoXMLReaderTest, TheCompanyLogoShowsThePublishersPictureAtItsSize) {
  SceneObject* logoObject = engine.CreateObject("CompanyLogo");
  auto* logo = logoObject->AddComponent<Image>();
  auto* rect = logoObject->AddComponent<RectTransform>();
  // The two pictures differ in height, 3 against 4, so the size shows which one was applied.
  const auto zorvo = std::make_shared<const Sprite>(test_pictures::Gradient(7, 3));
  const auto partner = std::make_shared<const Sprite>(test_pictures::Gradient(7, 4));
  ZorvoXMLReader& reader = StartReader("", kAdsetupDocumentLimits, [&](ZorvoXMLReader& r) {
    r.CompanyLogo = logo;
    r.zorvoGamesLogo = zorvo;
    r.partnerGamesLogo = partner;
  });

  // The flag is read when SetCompanyLogo is called, so changing it has no effect on the logo until
  // the next call.
  reader.isZorvoGames = true;
  reader.SetCompanyLogo();
  EXPECT_EQ(logo->sprite, zorvo);
  // The logo gets 100 units for each pixel of the picture: 7 x 3 becomes 700 x 300.
  EXPECT_EQ(rect->sizeDelta, glm::vec2(700.0f, 300.0f));

  reader.isZorvoGames = false;
  reader.SetCompanyLogo();
  EXPECT_EQ(logo->sprite, partner);
  EXPECT_EQ(rect->sizeDelta, glm::vec2(700.0f, 400.0f));
}

}  // namespace
