// Reading scripts (errors name the line) and running them between frames.
#include "support/EngineFixture.h"

#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/Prefs.h"

#include <sstream>
#include <string>
#include <utility>

namespace {

// Gives each test an engine, an Automation writing to a string, and a fresh key-value store behind
// Prefs. Parse turns text into script lines; Run plays them on the test's engine, so several runs
// in one test share its clock and its stored values.
class ScriptTest : public EngineFixture {
protected:
  void SetUp() override { Prefs::Install(std::make_unique<MemoryKeyValueStore>()); }
  void TearDown() override { Prefs::Install(nullptr); }

  std::vector<ScriptLine> Parse(const std::string& text) {
    auto parsed = ParseScript(text, automation.Commands());
    // ParseScript gives either the lines or an error. On an error the failure is recorded first,
    // then std::get throws because the lines are not there, which ends the test with the line and
    // reason already reported.
    if (auto* error = std::get_if<ScriptError>(&parsed))
      ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return std::get<std::vector<ScriptLine>>(std::move(parsed));
  }
  // Runs the script to its end in headless frames; returns its exit status.
  int Run(const std::string& text) {
    ScriptRunner runner(automation, Parse(text), "test");
    while (runner.Advance() && !engine.QuitRequested()) engine.RunFrame(kHeadlessFrameTicks);
    // Kept in the fixture because the runner is gone once this call returns.
    failure = runner.FailureMessage();
    return runner.ExitStatus();
  }

  // Declared before automation, which holds on to it: members are built in the order of
  // declaration and destroyed in reverse.
  std::ostringstream out;
  Automation automation{engine, out};
  std::string failure;
};

TEST_F(ScriptTest, BadLinesAreRefusedNamingTheLine) {
  struct Case {
    const char* script;
    int line;
    const char* mentions;
  } cases[] = {
      {"wait 1\n\n  # comment\nfly away\n", 4, "unknown command 'fly'"},
      {"wait\n", 1, "usage: wait SECONDS"},
      {"wait 1 2\n", 1, "usage: wait SECONDS"},
      {"frames ten\n", 1, "COUNT must be a number"},
      {"wait -1\n", 1, "at least"},
      {"dump\nexpect store/totalCoins 1\n", 2, "not a JSON pointer"},
      {"expect /result/title You Won\n", 1, "not a JSON value"},
      {"expect /scene\n", 1, "usage: expect"},
  };
  for (const Case& c : cases) {
    auto parsed = ParseScript(c.script, automation.Commands());
    const auto* error = std::get_if<ScriptError>(&parsed);
    // Stops the test here, as the checks below read through the pointer.
    ASSERT_NE(error, nullptr) << c.script;
    EXPECT_EQ(error->line, c.line) << c.script;
    EXPECT_NE(error->message.find(c.mentions), std::string::npos) << "got '" << error->message << "'";
  }
}

TEST_F(ScriptTest, NumbersAreRefusedWhereTheRunCouldNotTakeThem) {
  // Both commands share the range from 0 to 1e9, but a count of frames must also be whole, so 2.5
  // is refused for frames while a wait may have a fraction.
  const std::pair<const char*, const char*> cases[] = {
      {"frames 99999999999999999999\n", "COUNT must be at most 1e9, not '99999999999999999999'"},
      {"frames 2.5\n", "COUNT must be a whole number, not '2.5'"},
      {"wait 1e300\n", "SECONDS must be at most 1e9, not '1e300'"},
      {"frames -1\n", "COUNT must be at least 0, not '-1'"},
      {"wait -0.25\n", "SECONDS must be at least 0, not '-0.25'"},
  };
  for (const auto& [script, message] : cases) {
    auto parsed = ParseScript(script, automation.Commands());
    const auto* error = std::get_if<ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << "expected '" << script << "' refused";
    EXPECT_NE(error->message.find(message), std::string::npos)
        << "expected '" << message << "', got '" << error->message << "'";
  }
}

// The tiny wait ends without a frame, so the clock still stands at 0. Then 2e1 runs twenty frames
// of a sixtieth of a second, 20 / 60 = 0.3333333 to the digits given.
TEST_F(ScriptTest, NumbersRunAsTheyWereChecked) {
  // 1e-320 is below the smallest normal double; 2e1 is a whole count written with an exponent.
  EXPECT_EQ(Run("wait 1e-320\nexpect /unscaledTime 0\nframes 2e1\nexpect /unscaledTime 0.3333333\n"), 0) << failure;
}

TEST_F(ScriptTest, ExpectComparesTheDump) {
  Prefs::SetInt("totalCoins", 150);
  // Stored as text, so the script has to expect "false" in quotes; a bare false would be a JSON
  // boolean.
  Prefs::SetString("isFbLike", "false");
  EXPECT_EQ(Run("expect /store/totalCoins 150\nexpect /store/isFbLike \"false\"  # a text\n"
                "expect /scene \"\"\nexpect /timeScale 1\n"),
            0)
      << failure;
  EXPECT_EQ(Run("wait 0.5\nexpect /store/totalCoins 151\nquit\n"), 1);
  EXPECT_EQ(failure, "test:2: expected /store/totalCoins to be 151, got 150");
  // A path that is absent fails in its own way, even when the expected value is 0.
  EXPECT_EQ(Run("expect /store/nothing 0\n"), 1);
  EXPECT_NE(failure.find("no such value"), std::string::npos) << failure;
}

// A value nested past the limit is refused when the script is read, saying why; one within it that
// fails is printed in part, so neither a deep nor a long value can take the run down with it.
TEST_F(ScriptTest, ExpectRefusesDeepValuesAndPrintsLongOnesCut) {
  const std::string deep = std::string(50000, '[') + std::string(50000, ']');
  // The second value is not valid JSON either, since an object cannot open with another brace, yet
  // the message speaks of depth. So the nesting is measured before the value is parsed, which
  // keeps 50000 brackets away from a recursive parser.
  for (const std::string& value : {deep, std::string(65, '{') + "\"a\":1" + std::string(65, '}')}) {
    auto parsed = ParseScript("expect /x " + value + "\n", automation.Commands());
    const auto* error = std::get_if<ScriptError>(&parsed);
    ASSERT_NE(error, nullptr) << "expected a value " << value.size() << " characters long refused";
    EXPECT_EQ(error->message, "expect: the value nests lists and objects deeper than 64 levels");
  }
  // Brackets inside a text do not count.
  EXPECT_EQ(Run("expect /scene \"" + std::string(400, '[') + "\"\n"), 1);
  // 400 brackets and the two quotes make 402 characters.
  EXPECT_NE(failure.find("... (402 characters), got \"\""), std::string::npos) << failure;
  EXPECT_LT(failure.size(), 400u) << failure;

  // Exactly 64 levels pass the reader, so this one fails only when it runs, because the dump has
  // no /x.
  EXPECT_EQ(Run("expect /x " + std::string(64, '[') + std::string(64, ']') + "\n"), 1);
  EXPECT_NE(failure.find("but the dump has no such value"), std::string::npos) << failure;
}

// A script saved by an editor that starts files with a UTF-8 byte-order mark reads as written.
TEST_F(ScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  EXPECT_EQ(Run("\xEF\xBB\xBFwait 0.5\nexpect /unscaledTime 0.5\n"), 0) << failure;
  auto parsed = ParseScript("wait 1\n\xEF\xBB\xBFwait 1\n", automation.Commands());
  const auto* error = std::get_if<ScriptError>(&parsed);
  ASSERT_NE(error, nullptr) << "expected a mark inside the script refused";
  EXPECT_EQ(error->line, 2);
}

TEST_F(ScriptTest, WaitsCountUnscaledTimeAndFramesCountFrames) {
  // With game time standing still, a wait counted in scaled time would never end. The three frames
  // add 3 / 60 = 0.05 to the half second.
  engine.Time().SetTimeScale(0.0f);
  EXPECT_EQ(Run("wait 0.5\nexpect /unscaledTime 0.5\nexpect /time 0\nframes 3\nexpect /unscaledTime 0.55\n"), 0)
      << failure;
}

TEST_F(ScriptTest, QuitEndsTheScriptThere) {
  // The last line would fail if it ran, so status 0 shows that quit stopped the script before it.
  EXPECT_EQ(Run("dump\nquit\nexpect /scene \"never checked\"\n"), 0) << failure;
  EXPECT_TRUE(engine.QuitRequested());
  // The whole output is parsed as one JSON value, so the dump must be the only thing written to
  // it.
  const auto dump = nlohmann::json::parse(out.str());
  // An empty store still appears in the dump, as an empty object.
  EXPECT_EQ(dump["store"], nlohmann::json::object());
  EXPECT_TRUE(dump.contains("time") && dump.contains("unscaledTime") && dump.contains("timeScale"));
}

}  // namespace
