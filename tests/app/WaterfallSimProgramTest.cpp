// waterfall-sim as the people who tune the remote document run it: where the slots of each waterfall
// went, the ads a session shows, why a network served nothing, and an exit status that tells a bad
// command line from a document read only in part.
#include "app/ProgramRun.h"
#include "promo/AdsetupDocumentText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

using ::testing::HasSubstr;

// Handed to the program on each run below, so the cases differ by document and options alone.
const std::string kSettings = std::string(AR_SOURCE_DIR) + "/assets/settings.json";

// Writes the document under one fixed name in the folder and runs the program on it. A second call
// with the same folder replaces the earlier text. The three sessions set here are the "3 of 3"
// that the report test looks for.
ProgramOutcome Simulate(const TempFolder& folder, const std::string& document, const std::string& options) {
  const std::string file = folder.File("AdsetupXML.xml");
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the program opens the file.
  std::ofstream(file, std::ios::trunc) << document;
  return RunCommand(std::string(AR_WATERFALL_SIM) + " " + file + " --settings " + kSettings + " --sessions 3 " +
                    options);
}

TEST(WaterfallSimProgramTest, TheReportTellsWhereEachWaterfallsSlotsWentAndWhy) {
  TempFolder folder;
  const std::string document = AdsetupDocumentText()
                                   .Set("AdsOrder", "AdsOrderValue", "0_2_7_2")
                                   .Set("ShowAdFrom", "showAdFromIndex", "0")
                                   .Set("AdId_Details", "adDelay", "1")
                                   .Text();
  // The quotes keep the semicolon in the option's value; a shell would otherwise end the command
  // there.
  const ProgramOutcome run = Simulate(folder, document, "--ads 'A:fill=0;C:fill=0' --win 1 --crash 0");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_THAT(run.output, HasSubstr("  no source in the order"));
  // The heading and its first row are matched as one text, which also proves that NetworkA's row
  // comes directly below it.
  EXPECT_THAT(run.output, HasSubstr("Waterfalls asked by the slots that passed both gates, and the source that "
                                    "served them:\n  NetworkA first"));
  EXPECT_THAT(run.output, HasSubstr("NetworkC first"));
  EXPECT_THAT(run.output, HasSubstr("Interstitials a session showed: "));
  EXPECT_THAT(run.output, HasSubstr("Time between two of them: "));
  EXPECT_THAT(run.output, HasSubstr("NetworkA failed to load an interstitial and stayed blocked for the rest of the "
                                    "session in 3 of 3 sessions"));
}

TEST(WaterfallSimProgramTest, EachKindOfFailureHasItsOwnExitStatus) {
  TempFolder folder;
  struct Case {
    const char* what;
    std::string document;
    std::string options;
    int status;
  } cases[] = {
      {"read whole", AdsetupDocumentText().Text(), "", 0},
      {"read in part", AdsetupDocumentText().Set("AdsOrder", "AdsOrderValue", "0__1").Text(), "", 1},
      {"a bad option", AdsetupDocumentText().Text(), "--win 2", 2},
      {"an unknown option", AdsetupDocumentText().Text(), "--fast", 2},
      {"nothing read", "<Other/>", "", 3},
  };
  // The cases share one folder, so each run reads the file that its own call has just rewritten.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramOutcome run = Simulate(folder, c.document, c.options);
    EXPECT_EQ(run.status, c.status) << run.output;
  }
  // Built by hand because Simulate would create the file. A file that does not exist ends in the
  // same status 3 as a document from which nothing was read.
  const std::string missing = folder.File("missing.xml") + " --settings " + kSettings;
  EXPECT_EQ(RunCommand(std::string(AR_WATERFALL_SIM) + " " + missing).status, 3);
}

}  // namespace
