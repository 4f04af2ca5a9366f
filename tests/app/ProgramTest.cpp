// The program as a player or a test script starts it: options, scripts, exit statuses, stored keys.
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
  int status;
  std::string output;
};

Outcome RunProgram(const std::string& arguments) {
  const std::string command = std::string(AR_PROGRAM) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer{};
  while (std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), read);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string WriteScript(const TempFolder& folder, const std::string& text) {
  const std::string path = folder.File("script.txt");
  std::ofstream(path) << text;
  return path;
}

TEST(ProgramTest, ScriptDecidesTheExitStatus) {
  TempFolder folder;
  const std::string data = " --headless --data-dir " + folder.File("data") + " --script ";
  Outcome passed = RunProgram(data + WriteScript(folder, "expect /scene \"AdscriptScene\"\nwait 1\nexpect /time 1\n"));
  EXPECT_EQ(passed.status, 0) << passed.output;

  Outcome failed = RunProgram(data + WriteScript(folder, "wait 0.1\nexpect /scene \"MenuScene\"\n"));
  EXPECT_EQ(failed.status, 1) << failed.output;
  EXPECT_NE(failed.output.find("script.txt:2: expected /scene to be \"MenuScene\", got \"AdscriptScene\""),
            std::string::npos)
      << failed.output;

  Outcome refused = RunProgram(data + WriteScript(folder, "wait 1\njump\n"));
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.output.find("script.txt:2: unknown command 'jump'"), std::string::npos) << refused.output;
}

TEST(ProgramTest, BadOptionsAreRefusedWithHelp) {
  for (const char* arguments : {"--frobnicate", "--seed x", "--script"}) {
    Outcome outcome = RunProgram(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_NE(outcome.output.find("Usage: animal-race"), std::string::npos) << outcome.output;
  }
  EXPECT_EQ(RunProgram("--help").status, 0);
}

TEST(ProgramTest, DemoRunKeepsItsLogAndStoreInTheDataFolder) {
  TempFolder folder;
  Outcome demo = RunProgram("--headless --seed 7 --data-dir " + folder.Path().string());
  EXPECT_EQ(demo.status, 0) << demo.output;
  EXPECT_NE(demo.output.find("\"scene\":\"AdscriptScene\""), std::string::npos) << demo.output;
  EXPECT_TRUE(std::ifstream(folder.File("animal-race.log")).good());
  EXPECT_TRUE(std::ifstream(folder.File("prefs.db")).good());
}

}  // namespace
