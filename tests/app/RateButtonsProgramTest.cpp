// The pages' Rate Us buttons as a player meets them: rating with four or five stars takes the button of
// the page the player rated from off the screen at once, not only when the page opens again.
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The names of the UI elements on screen in the run's last dump.
std::vector<std::string> OnScreen(const std::string& output) {
  std::vector<std::string> names;
  std::istringstream lines(output);
  nlohmann::json last;
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("{\"")) last = nlohmann::json::parse(line);
  for (const auto& element : last["ui"]) names.push_back(element["name"]);
  return names;
}

TEST(RateButtonsProgramTest, RatingHidesThePagesRateButtonAtOnce) {
  struct Case {
    const char* page;
    const char* toThePage;
    const char* rateButton;
    int stars;
    bool hidden;
  } cases[] = {
      {"main menu", "", "RateButton", 5, true},
      {"main menu", "", "RateButton", 4, true},
      {"settings", "click SettingsButton\nwait 0.6\n", "SettingsRateButton", 5, true},
      {"main menu, three stars and continue", "", "RateButton", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + ", " + std::to_string(c.stars) + " stars");
    TempFolder folder;
    const NoRemoteDocument remote;
    const std::string rate = c.stars >= 4 ? "click RateYesButton\n" : "click TapToContinueButton\n";
    const std::string script = "click AcceptPrivacyButton\nwait 6\nexpect /scene \"MenuScene\"\n" +
                               std::string(c.toThePage) + "click " + c.rateButton + "\nwait 1.2\nclick RateStar" +
                               std::to_string(c.stars) + "\n" + rate + "wait 0.6\ndump\n";
    const ProgramOutcome run = RunProgram("--headless --data-dir " + folder.File("data") + remote.Option() +
                                          " --script " + WriteScript(folder, script));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> names = OnScreen(run.output);
    const bool shown = std::find(names.begin(), names.end(), c.rateButton) != names.end();
    EXPECT_EQ(shown, !c.hidden) << c.rateButton << (c.hidden ? " still on screen after rating" : " gone");
    EXPECT_EQ(std::find(names.begin(), names.end(), "RateYesButton"), names.end()) << "expected the prompt closed";
  }
}

}  // namespace
