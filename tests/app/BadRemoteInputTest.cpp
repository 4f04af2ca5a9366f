// The whole program against a remote configuration that goes wrong, one way per row: the document or a
// picture is broken, too big, late, refused or never answered. Whatever comes, the boot hands over, the
// menus open (a dump shows them) and the progress stored before the run is still there afterwards.
// How the reader itself takes each fault is tested with the reader (tests/promo).
#include "app/FileBytes.h"
#include "app/GameDataCopy.h"
#include "app/ProgramRun.h"
#include "app/StoredProgress.h"
#include "promo/AdsetupDocumentText.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

const fs::path kDemoPictures = fs::path(AR_SOURCE_DIR) / "assets" / "remote";

// Progress of a player well into the game, which no remote fault may touch.
const std::map<std::string, StoredValue> kProgress{{"totalCoins", 1234},
                                                   {"forestAnimalPurchased", std::string("110100")},
                                                   {"levelUnlocked", 5},
                                                   {"africanAnimalPurchased", std::string("100000")},
                                                   {"africanLevelLocked", 2},
                                                   {"farmingAnimalPurchased", std::string("11000")},
                                                   {"farmingLevelLocked", 3},
                                                   {"falui", 3},
                                                   {"firstTime", 1},
                                                   {"isFbLike", std::string("true")},
                                                   {"isShare", std::string("false")},
                                                   {"isSubscribe", std::string("false")},
                                                   {"ratedone", 1}};

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (24 - 8 * i));
}

// A real PNG whose header claims `width` x `height`, with the header's checksum made to match.
std::string PngClaiming(std::uint32_t width, std::uint32_t height) {
  std::string png = FileBytes(kDemoPictures / "moreGamesIcon1.png");
  constexpr std::size_t kHeaderType = 12;  // after the 8-byte signature and the chunk's length
  PutBigEndian(png, kHeaderType + 4, width);
  PutBigEndian(png, kHeaderType + 8, height);
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = kHeaderType; i < kHeaderType + 4 + 13; ++i) {
    crc ^= static_cast<unsigned char>(png[i]);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  PutBigEndian(png, kHeaderType + 4 + 13, crc ^ 0xffffffffu);
  return png;
}

class BadRemoteInputTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* picture :
         {"menuAd.png", "exitAd.png", "moreGames1.png", "moreGames2.png", "moreGamesIcon1.png", "moreGamesIcon2.png"})
      server.Serve(std::string("/") + picture, FileBytes(kDemoPictures / picture), 200, "image/png");
    document.Set("MenuAd", "MenuAdImageurl", server.Url("/menuAd.png"))
        .Set("ExitAd", "ExitAdImgUrl", server.Url("/exitAd.png"))
        .Set("AdId_Details", "MenuAdActive", "0")
        .Set("MoreGames", "MoreGamesImageUrl1", server.Url("/moreGames1.png"))
        .Set("MoreGames", "MoreGamesImageUrl2", server.Url("/moreGames2.png"))
        .Set("MoreGamesIcon_1", "MoreGamesIcon_1_Url", server.Url("/moreGamesIcon1.png"))
        .Set("MoreGamesIcon_2", "MoreGamesIcon_2_Url", server.Url("/moreGamesIcon2.png"));
    data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));
    WriteStoredProgress(dataFolder, kProgress);
  }

  // Runs the boot to the menus with `checks` (script lines) in the menu scene; expects the run to pass
  // and the stored progress untouched.
  void ExpectTheMenusAndTheProgress(double bootSeconds, const std::string& checks) {
    const ProgramOutcome run = RunProgram(
        "--headless --seed 2 --data-dir " + dataFolder.string() + " --assets " + data.Path().string() + " --script " +
        WriteScript(folder, "wait " + std::to_string(bootSeconds) + "\nexpect /scene \"MenuScene\"\n" + checks +
                                "dump\nquit\n"));
    EXPECT_EQ(run.status, 0) << "expected the menus reached and every check passed, got:\n" << run.output;
    EXPECT_NE(run.output.find("\"scene\":\"MenuScene\""), std::string::npos) << "expected a dump of the menus";
    EXPECT_EQ(ChangedKeys(dataFolder, kProgress), "") << "expected the stored progress kept as it was";
  }

  TestHttpServer server;
  TempFolder folder;
  GameDataCopy data{folder.Path() / "assets"};
  fs::path dataFolder = folder.Path() / "data";
  AdsetupDocumentText document;
};

// A document the server hands over, and what the menus then show of it.
struct DocumentRow {
  const char* name;
  std::function<void(TestHttpServer&, AdsetupDocumentText&)> serve;
  const char* checks;
};

class BadRemoteDocumentTest : public BadRemoteInputTest, public ::testing::WithParamInterface<DocumentRow> {};

TEST_P(BadRemoteDocumentTest, TheMenusOpenAndTheProgressStays) {
  GetParam().serve(server, document);
  ExpectTheMenusAndTheProgress(7, GetParam().checks);
}

void ServeAsDocument(TestHttpServer& server, const std::string& body) {
  server.Serve("/AdsetupXML.xml", body, 200, "text/xml");
}

const DocumentRow kDocumentRows[] = {
    {"MalformedXml",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       const std::string text = document.Text();
       ServeAsDocument(server, text.substr(0, text.find("ExitAdImgUrl=") + 20));
     },
     "expect /promo/document \"downloaded\"\nexpect /promo/pictures/MenuAdImage null\n"},
    {"WrongTypes",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       ServeAsDocument(
           server, document.Set("AdId_Details", "MenuAdActive", "yes").Set("AdId_Details", "adDelay", "1.5").Text());
     },
     "expect /promo/MenuAdActive 0\nexpect /promo/pictures/MoreGamesImg1 null\n"},
    {"EmptyListPieces",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       ServeAsDocument(server, document.Set("AdsOrder", "AdsOrderValue", "0_1__3").Text());
     },
     "expect /promo/pictures/ExitAdImage/width 600\nexpect /promo/pictures/MoreGamesImg1 null\n"},
    {"MissingElements",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       ServeAsDocument(server, document.RemoveElement("AdId_Details").RemoveElement("MoreGames").Text());
     },
     "expect /promo/document \"downloaded\"\nexpect /promo/pictures/ExitAdImage/width 600\n"},
    {"TenMegabyteBody",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       std::string text = document.Text();
       text.insert(text.find("</ZorvoGames>"), "<!--" + std::string(10 * 1024 * 1024, '-') + "-->");
       ServeAsDocument(server, text);
     },
     "expect /promo/document \"failed\"\nexpect /promo/pictures/ExitAdImage null\n"},
    {"AnswersAfterThreeSeconds",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       server.ServeAfter(std::chrono::seconds(3), "/AdsetupXML.xml", document.Text(), "text/xml");
     },
     "expect /promo/document \"downloaded\"\nexpect /promo/icons/moreGamesIcon2Sprite/width 128\n"},
    {"NotFound", [](TestHttpServer&, AdsetupDocumentText&) {}, "expect /promo/document \"failed\"\n"},
    {"ServerError",
     [](TestHttpServer& server, AdsetupDocumentText& document) {
       server.Serve("/AdsetupXML.xml", document.Text(), 500, "text/xml");
     },
     "expect /promo/document \"failed\"\nexpect /promo/pictures/ExitAdImage null\n"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BadRemoteDocumentTest, ::testing::ValuesIn(kDocumentRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Connections that go wrong below HTTP: nobody listens, or the server takes the connection and never
// answers (the document's whole-request limit of 20 s then ends it, in real time).
class BadRemoteConnectionTest : public BadRemoteInputTest, public ::testing::WithParamInterface<TestPort::Kind> {};

TEST_P(BadRemoteConnectionTest, TheMenusOpenAndTheProgressStays) {
  const TestPort port(GetParam());
  data.SetRemoteConfigUrl(port.Url("/AdsetupXML.xml"));
  ExpectTheMenusAndTheProgress(7, "expect /promo/document \"failed\"\n");
}

INSTANTIATE_TEST_SUITE_P(Rows, BadRemoteConnectionTest,
                         ::testing::Values(TestPort::Kind::refusing, TestPort::Kind::silent), [](const auto& info) {
                           return std::string(info.param == TestPort::Kind::refusing ? "Refused" : "NeverAnswering");
                         });

// The menu advertisement's picture arrives broken; the other pictures are fine. The advertisement is
// shown with the mediator's own picture, as when no picture came, and the rest arrive as sent.
struct PictureRow {
  const char* name;
  std::function<std::string()> bytes;
  const char* logged;  // why the picture was refused
};

class BadPictureTest : public BadRemoteInputTest, public ::testing::WithParamInterface<PictureRow> {};

TEST_P(BadPictureTest, TheElementKeepsItsPictureAndTheMenusOpen) {
  server.Serve("/menuAd.png", GetParam().bytes(), 200, "image/png");
  ServeAsDocument(server, document.Set("AdId_Details", "MenuAdActive", "1").Text());
  // The hand-over waits 8 s for a menu advertisement picture that is not there, then shows it 1.2 s on.
  ExpectTheMenusAndTheProgress(
      17,
      "expect /promo/menuAdShown true\n"
      "expect /promo/pictures/MenuAdImage/builtIn true\n"
      "expect /promo/pictures/ExitAdImage {\"width\": 600, \"height\": 360, \"builtIn\": false}\n"
      "expect /promo/icons/moreGamesIcon1Sprite/width 128\n");
}

const PictureRow kPictureRows[] = {
    {"CorruptBytes",
     [] {
       std::string png = FileBytes(kDemoPictures / "menuAd.png");
       for (std::size_t i = 40; i < png.size(); i += 7) png[i] = static_cast<char>(png[i] ^ 0x5a);
       return png;
     },
     "cannot decode the picture"},
    {"EmptyBody", [] { return std::string(); }, "no bytes to decode"},
    {"HeaderClaims20000x20000", [] { return PngClaiming(20000, 20000); },
     "the picture is 20000x20000, larger than 4096x4096"},
};

INSTANTIATE_TEST_SUITE_P(Rows, BadPictureTest, ::testing::ValuesIn(kPictureRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
