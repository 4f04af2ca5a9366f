// The screen the game shows when its data fails its checks: the message in plain words, and a Quit
// button that ends the run.
#include "scenes/builders/GameDataError.h"

#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/ui/UiAutomation.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(GameDataErrorTest, TheMessageNamesTheFilesWhatIsWrongAndWhatToDo) {
  const std::vector<std::string> errors{"levels.json: level 3: \"aiSpeed\" must be a number",
                                        "animals.json: forest[1]: \"price\" must be a whole number",
                                        "levels.json: level 9: \"theme\" is missing", "levels.json: level 10: x",
                                        "levels.json: level 11: " + std::string(400, 'y')};
  const std::string message = GameDataError::Message(AssetFiles("/game/assets"), errors);
  for (const std::string& shown :
       {std::string("File: /game/assets/animals.json, /game/assets/levels.json"), "- " + errors[0], "- " + errors[2],
        std::string("- and 2 more, listed in the log"), std::string("What to do: install the game again")})
    EXPECT_NE(message.find(shown), std::string::npos) << "expected \"" << shown << "\" in:\n" << message;
  EXPECT_EQ(message.find("level 10"), std::string::npos) << "expected only the first three problems shown";
}

class GameDataErrorScreenTest : public EngineFixture {};

TEST_F(GameDataErrorScreenTest, ShowsTheMessageAndQuitEndsTheRun) {
  // A long problem is one paragraph: the screen's text box wraps it to its own width, and a break put
  // in beforehand would leave a word or two on a line of its own.
  const std::string longProblem =
      "settings.json: ads.packageNames: must hold 20 package names, one per promoted game, got 0 (and more words)";
  GameDataError::Register(
      engine, GameDataError::Message(AssetFiles("/game/assets"), {"levels.json: not valid JSON", longProblem}));
  engine.OpenFirstScene(GameDataError::kSceneName);
  std::ostringstream out;
  Automation automation(engine, out);
  AddUiAutomation(automation, engine);
  auto script = ParseScript("frames 2\ndump\nclick QuitButton\nframes 1\n", automation.Commands());
  ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(script)), "test");
  while (runner.Advance() && !engine.QuitRequested()) engine.RunFrame(kHeadlessFrameTicks);

  EXPECT_EQ(runner.FailureMessage(), "");
  EXPECT_TRUE(engine.QuitRequested()) << "expected Quit to end the run";
  for (const std::string& shown : {std::string("The game cannot start"), std::string("levels.json: not valid JSON"),
                                   longProblem, std::string("QuitButton")})
    EXPECT_NE(out.str().find(shown), std::string::npos) << "expected " << shown << " in the dump:\n" << out.str();
}

}  // namespace
