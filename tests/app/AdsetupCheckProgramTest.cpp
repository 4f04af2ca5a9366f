// adsetup-check as the people who edit the remote document use it: its first line says whether the game
// gets the document and how far it reads it, and what follows says, plainly, what the game will do.
#include "app/ProgramRun.h"
#include "promo/AdsetupDocumentText.h"
#include "support/TestHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the adsetup-check program on documents made up in each test, and once on a web address,
// then compares its exit status and its printed text with what is expected. Check writes the
// document to a file in the caller's folder and passes that path to the program. Writing truncates
// the file, so one folder can serve a whole loop of cases. The stream is a temporary that closes
// at the end of its statement, so the file is complete before the program opens it.
ProgramOutcome Check(const TempFolder& folder, const std::string& document) {
  const std::string file = folder.File("AdsetupXML.xml");
  std::ofstream(file, std::ios::trunc) << document;
  return RunCommand(std::string(AR_ADSETUP_CHECK) + " " + file);
}

// Without a newline find gives npos, and substr then returns the whole output as the first line.
std::string FirstLine(const std::string& output) { return output.substr(0, output.find('\n')); }

// Odd but readable numbers (-1, 0, a picture 5 of only 4) give status 0; another root or a number
// that cannot be read gives 1. The last row traced: entries 2 and 0 show themselves, while 5, 7
// and the empty fifth position take the next picture in turn. The first pass is 2, 0, 0, 1, 2. The
// turn carries on at 3 in the second pass, which gives 2, 3, 0, 0, 1.
TEST(AdsetupCheckProgramTest, EachFindingIsSaidPlainly) {
  struct Case {
    const char* what;
    std::string document;
    int status;
    // Looked for anywhere in the output, so a row pins its sentence but not the line it stands on.
    std::string said;
  } cases[] = {
      {"another root", "<Zorvogames><MenuAd MenuAdImageurl=\"a\" MenuAdImgLink=\"b\"/></Zorvogames>", 1,
       "Reading stops at row 1 (MenuAd/MenuAdImageurl): the root element is Zorvogames, not ZorvoGames."},
      {"a negative delay", AdsetupDocumentText().Set("AdId_Details", "LC_Delay", "-1").Text(), 0,
       "try an interstitial at once (LC_Delay -1) after a level-complete page and 0.75 s after a level-fail page"},
      {"no delay", AdsetupDocumentText().Set("AdId_Details", "LF_Delay", "0").Text(), 0,
       "and at once after a level-fail page"},
      {"a whole number out of range", AdsetupDocumentText().Set("AdId_Details", "adDelay", "99999999999").Text(), 1,
       "row 7 (AdId_Details/adDelay): '99999999999' is out of range for a whole number."},
      {"a list entry out of range",
       AdsetupDocumentText().Set("InternalAdsOrder", "InternalAdsOrderValue", "1_3000000000").Text(), 1,
       "entry 2 of '1_3000000000', '3000000000', is out of range for a whole number."},
      {"not a whole number", AdsetupDocumentText().Set("AdId_Details", "adDelay", "2.5").Text(), 1,
       "'2.5' is not a whole number."},
      {"in-house pictures that do not exist",
       AdsetupDocumentText().Set("InternalAdsOrder", "InternalAdsOrderValue", "2_5_0_7").Text(), 0,
       "chosen by the order [2, 5, 0, 7] over 4 pictures (0 to 3); the cursor has 5 positions, then starts again; "
       "entry 2 (5, no such picture), entry 4 (7, no such picture), position 5 (no entry) show the pictures in turn "
       "instead; the first 10 openings show 2, 0, 0, 1, 2, 2, 3, 0, 0, 1"},
  };
  TempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramOutcome run = Check(folder, c.document);
    EXPECT_EQ(run.status, c.status) << run.output;
    EXPECT_THAT(run.output, HasSubstr(c.said));
  }
}

TEST(AdsetupCheckProgramTest, AFailedDownloadIsTheFirstLine) {
  TestHttpServer server;
  const std::string address = server.Url("/missing.xml");
  const ProgramOutcome run = RunCommand(std::string(AR_ADSETUP_CHECK) + " " + address);
  EXPECT_EQ(run.status, 1) << run.output;
  // The text after the open bracket is left free, so the test does not depend on how the reason is
  // worded.
  EXPECT_THAT(FirstLine(run.output), StartsWith(address + ": The download failed (")) << run.output;
  EXPECT_THAT(run.output, HasSubstr("open the menu scene 5 s after the download, without a menu advertisement"));
}

// The example orders the README and the demo site give, each as the in-house order of a document.
TEST(AdsetupCheckProgramTest, TheExampleInHouseOrdersNameOnlyPicturesThatExist) {
  // Returns the text between the first `before` and the next `after`. A file that cannot be opened
  // reads as empty text, so it gives an empty string just as a missing `before` does, and the
  // caller's assertion catches both.
  const auto exampleOrder = [](const std::string& file, const std::string& before, const std::string& after) {
    std::ifstream in(std::string(AR_SOURCE_DIR) + "/" + file);
    // The extra parentheses round the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t start = text.find(before);
    if (start == std::string::npos) return std::string();
    const std::size_t from = start + before.size();
    return text.substr(from, text.find(after, from) - from);
  };
  const std::string orders[] = {exampleOrder("README.md", "`InternalAdsOrderValue`, e.g. `", "`"),
                                exampleOrder("assets/remote/AdsetupXML.xml", "InternalAdsOrderValue=\"", "\"")};
  TempFolder folder;
  for (const std::string& order : orders) {
    SCOPED_TRACE(order);
    // An assertion rather than an expectation: an empty order says that the example was not found,
    // and checking it would prove nothing about the example.
    ASSERT_FALSE(order.empty()) << "expected an example order";
    const ProgramOutcome run = Check(folder, AdsetupDocumentText()
                                                 .Set("AdId_Details", "InternalAdsShowFromXML", "1")
                                                 .Set("InternalAdsOrder", "InternalAdsOrderValue", order)
                                                 .Text());
    EXPECT_EQ(run.status, 0) << run.output;
    // This keeps the next check meaningful, which would also pass on output that never mentions
    // the order.
    EXPECT_THAT(run.output, HasSubstr("chosen by the order"));
    EXPECT_THAT(run.output, Not(HasSubstr("no such picture")));
  }
}

}  // namespace
