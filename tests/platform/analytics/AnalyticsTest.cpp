// The analytics client: the lines it writes, the dump's event strings, and lines that cannot be written.
#include "platform/analytics/Analytics.h"

#include "platform/TempFolder.h"
#include "platform/analytics/AnalyticsAutomation.h"
#include "platform/analytics/FileAnalyticsSink.h"
#include "platform/analytics/MemoryAnalyticsSink.h"
#include "platform/automation/Automation.h"
#include "platform/log/LogCapture.h"
#include "platform/object/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty list, so a missing file and an empty one look the
// same to the caller.
std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto sink = std::make_unique<MemoryAnalyticsSink>();
    // The pointer is taken before the sink is moved into the client. It is good only while that
    // sink stays installed, so a test that installs another must read the new one through a
    // pointer of its own.
    memory = sink.get();
    Analytics::Install(std::move(sink));
  }
  // The client is static and shared by all tests in the program; without this, one test's events
  // and sink would still be there in the next.
  void TearDown() override { Analytics::Install(nullptr); }

  MemoryAnalyticsSink* memory = nullptr;
};

TEST_F(AnalyticsTest, EventsAreWrittenAsJsonLinesAndDumpedAsStatusAndNames) {
  Analytics::Initialize();
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "AdscriptScene", "GameOpened");
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "My_InGame3");
  Analytics::NewProgressionEvent(ProgressionStatus::Complete, "My_LevelComplete3");
  Analytics::NewProgressionEvent(ProgressionStatus::Fail, "My_PreLevelFail3");

  // The order is that of the calls, with the keys inside each line sorted by name. An event with a
  // single part is still written as a list.
  EXPECT_EQ(memory->Lines(),
            (std::vector<std::string>{
                R"({"event":"initialise"})",
                R"({"event":"progression","progression":["AdscriptScene","GameOpened"],"status":"Start"})",
                R"({"event":"progression","progression":["My_InGame3"],"status":"Start"})",
                R"({"event":"progression","progression":["My_LevelComplete3"],"status":"Complete"})",
                R"({"event":"progression","progression":["My_PreLevelFail3"],"status":"Fail"})",
            }));

  Engine engine;
  std::ostringstream out;
  Automation automation(engine, out);
  AddAnalyticsAutomation(automation);
  // The dump holds events only, so the initialise line has no entry here. Parts are joined by
  // colons, and an event with one part has no trailing colon.
  EXPECT_EQ(automation.Dump()["analytics"],
            nlohmann::json::parse(R"(["Start:AdscriptScene:GameOpened", "Start:My_InGame3",
                                      "Complete:My_LevelComplete3", "Fail:My_PreLevelFail3"])"));
}

TEST_F(AnalyticsTest, InitialisingTwiceMarksTheRunOnce) {
  Analytics::Initialize();
  Analytics::Initialize();
  EXPECT_EQ(memory->Lines(), std::vector<std::string>{R"({"event":"initialise"})"});
}

TEST_F(AnalyticsTest, AnEventBeforeInitialisingIsKeptAndWarnedAbout) {
  LogCapture log;
  Analytics::NewProgressionEvent(ProgressionStatus::Fail, "My_LevelFail2");
  ASSERT_EQ(Analytics::Events().size(), 1u);
  // One line, the event itself: the client adds no initialise line on its own.
  EXPECT_EQ(memory->Lines().size(), 1u);
  const auto warnings = log.Lines(spdlog::level::warn);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Fail:My_LevelFail2"), std::string::npos) << "got '" << warnings[0] << "'";
}

TEST_F(AnalyticsTest, InstallingStartsAFreshRun) {
  Analytics::Initialize();
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "My_Menu1");
  auto sink = std::make_unique<MemoryAnalyticsSink>();
  // Needed because the fixture's pointer refers to the sink that Install has just replaced.
  MemoryAnalyticsSink* fresh = sink.get();
  Analytics::Install(std::move(sink));
  EXPECT_TRUE(Analytics::Events().empty());
  Analytics::Initialize();
  EXPECT_EQ(fresh->Lines(), std::vector<std::string>{R"({"event":"initialise"})"})
      << "expected the new run to be initialised afresh";
}

TEST(FileAnalyticsSinkTest, LinesAreAppendedAfterThoseOfEarlierRuns) {
  TempFolder folder;
  const std::string path = folder.File(FileAnalyticsSink::kFileName);
  // A temporary sink, gone at the end of the statement, stands for the earlier run. The next sink
  // opens the same path and must add to the file rather than empty it.
  FileAnalyticsSink(path).Write("first run");
  FileAnalyticsSink second(path);
  second.Write("second run");
  second.Write("again");
  EXPECT_EQ(FileLines(path), (std::vector<std::string>{"first run", "second run", "again"}));
}

// Capped as the log is: the full file moves aside once, replacing the older one, so two files at most
// hold the events and the newest lines are never the ones dropped.
TEST(FileAnalyticsSinkTest, AFullFileMovesAsideAndTheFolderKeepsTwoFilesAtMost) {
  TempFolder folder;
  const std::string path = folder.File(FileAnalyticsSink::kFileName);
  EXPECT_EQ(FileAnalyticsSink::OlderFile(path), folder.File("analytics.1.jsonl"));
  // The cap is 20 bytes. A line takes 8 with a one-byte newline, so two fit (16) and a third would
  // make 24. The file therefore moves aside before event-3 and again before event-5, and the
  // second move replaces the file that held event-1 and event-2.
  FileAnalyticsSink sink(path, 20);
  for (const char* line : {"event-1", "event-2", "event-3", "event-4", "event-5"}) sink.Write(line);

  EXPECT_EQ(FileLines(path), std::vector<std::string>{"event-5"});
  EXPECT_EQ(FileLines(FileAnalyticsSink::OlderFile(path)), (std::vector<std::string>{"event-3", "event-4"}));
  // Counts everything in the folder, so a third file under whatever name would fail the test.
  const std::filesystem::directory_iterator files(folder.Path());
  EXPECT_EQ(std::distance(begin(files), end(files)), 2);
  EXPECT_LE(std::filesystem::file_size(path), 20u);
}

TEST(FileAnalyticsSinkTest, ALineThatCannotBeWrittenIsLoggedKeptAndWrittenLater) {
  TempFolder folder;
  // Only the path is made here; the folder itself does not exist, and the sink does not create it,
  // which is what makes the first write fail.
  const std::string missing = folder.File("gone");
  const std::string path = missing + "/" + FileAnalyticsSink::kFileName;
  LogCapture log;
  {
    FileAnalyticsSink sink(path);
    sink.Write("one");
    EXPECT_EQ(sink.Unwritten(), std::vector<std::string>{"one"});
    const auto errors = log.Lines(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Cannot write analytics to " + path), std::string::npos) << "got '" << errors[0] << "'";

    std::filesystem::create_directories(missing);
    // The next Write is what tries the kept lines again, and they go out ahead of the new one so
    // the file stays in the order of the calls.
    sink.Write("two");
    EXPECT_TRUE(sink.Unwritten().empty());
    EXPECT_EQ(FileLines(path), (std::vector<std::string>{"one", "two"})) << "expected the kept line first";
  }
  // Takes the folder away again so that the next sink never manages to write its line.
  std::filesystem::remove_all(missing);
  {
    // The inner scope ends the sink before the log is read, since its last messages are logged on
    // destruction.
    FileAnalyticsSink sink(path);
    sink.Write("three");
  }
  // The sink going with a line unwritten says so, with the line.
  const auto errors = log.Lines(spdlog::level::err);
  // Stops the test if there are too few errors; otherwise the unsigned size() - 2 below could wrap
  // round. The capture spans the whole test, so the error from the first sink is counted too.
  ASSERT_GE(errors.size(), 3u);
  EXPECT_NE(errors[errors.size() - 2].find("1 analytics line(s) were never written"), std::string::npos)
      << "got '" << errors[errors.size() - 2] << "'";
  EXPECT_EQ(errors.back(), "  three");
}

TEST(FileAnalyticsSinkTest, TheClientKeepsTheRunsEventsWhenTheFileFails) {
  TempFolder folder;
  LogCapture log;
  Analytics::Install(std::make_unique<FileAnalyticsSink>(folder.File("gone/analytics.jsonl")));
  Analytics::Initialize();
  Analytics::NewProgressionEvent(ProgressionStatus::Start, "My_Menu1");
  // The events come from the client's own list, which does not depend on whether the sink could
  // write them.
  ASSERT_EQ(Analytics::Events().size(), 1u);
  EXPECT_EQ(Analytics::Events()[0].ToString(), "Start:My_Menu1");
  // This test has no fixture to clear the shared client, so it does so itself, while the folder
  // and the log capture still exist.
  Analytics::Install(nullptr);
}

}  // namespace
