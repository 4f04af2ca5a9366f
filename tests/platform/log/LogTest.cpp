/*
 * Runs InitLogging against a temporary folder and checks where the lines end up: in the log file,
 * or on stderr when the file cannot be made. InitLogging affects the whole process, so the fixture
 * saves the default logger and restores it after each test.
 */
#include "platform/log/Log.h"

#include "platform/TempFolder.h"

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <fstream>
#include <iterator>

namespace {

// A file that cannot be opened reads as an empty string, so the searches for expected lines then
// fail.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LogTest : public ::testing::Test {
protected:
  // The logger the test binary started with comes back before the folder is removed.
  void TearDown() override { spdlog::set_default_logger(previous_); }

  TempFolder folder_;
  // Built from folder_, so it has to be declared after it.
  std::string file_ = folder_.File("animal-race.log");
  std::shared_ptr<spdlog::logger> previous_ = spdlog::default_logger();
};

TEST_F(LogTest, LinesReachTheFileInTheDataFolderAndDebugOnlyWhenVerbose) {
  for (const bool verbose : {false, true}) {
    InitLogging(folder_.Path().string(), verbose);
    spdlog::info("info line, verbose {}", verbose);
    spdlog::debug("debug line, verbose {}", verbose);
  }
  // Read once after both rounds, so the second InitLogging must not have wiped the first round's
  // line.
  const std::string text = ReadFile(file_);
  for (const char* line : {"info line, verbose false", "info line, verbose true", "debug line, verbose true"})
    EXPECT_NE(text.find(line), std::string::npos) << "expected \"" << line << "\" in the log, got:\n" << text;
  EXPECT_EQ(text.find("debug line, verbose false"), std::string::npos)
      << "expected no debug line unless verbose, got:\n"
      << text;
}

TEST_F(LogTest, AFolderThatCannotHoldTheFileLeavesStderrLogging) {
  // A plain file now occupies the path that is passed as the data folder.
  std::ofstream(folder_.File("taken")) << "not a folder";
  ::testing::internal::CaptureStderr();
  // Capture has to be running already, since the notice about stderr comes from this call.
  InitLogging(folder_.File("taken"), false);
  spdlog::info("still logging");
  const std::string output = ::testing::internal::GetCapturedStderr();

  for (const char* part : {"logging to stderr only", "still logging"})
    EXPECT_NE(output.find(part), std::string::npos) << "expected \"" << part << "\" on stderr, got:\n" << output;
}

}  // namespace
