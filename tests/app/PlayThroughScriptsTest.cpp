// The play-through scripts the browser test runs in Chromium (tests/web) run the same on the desktop:
// after a first start that accepts the privacy prompt, the menus with the demo remote document and a
// level-1 race won by the timing bot, then the next start finding the win kept.
#include "app/DemoSite.h"
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayThroughScriptsTest, TheBrowserTestsScriptsPlayTheSameOnTheDesktop) {
  TestHttpServer server;
  ServeDemoSite(server);
  TempFolder folder;
  const std::string options = "--headless --seed 3 --data-dir " + folder.File("data") + " --remote-config " +
                              server.Url("/AdsetupXML.xml") + " --script ";
  const std::string scripts = std::string(AR_SOURCE_DIR) + "/tests/web/";

  // In the browser a real touch accepts the prompt; here the script's own click does.
  const ProgramOutcome accepted =
      RunProgram(options + WriteScript(folder, "wait 1\nclick AcceptPrivacyButton\nquit\n"));
  ASSERT_EQ(accepted.status, 0) << accepted.output;
  const ProgramOutcome race = RunProgram(options + scripts + "level-one.txt");
  ASSERT_EQ(race.status, 0) << race.output;
  const ProgramOutcome kept = RunProgram(options + scripts + "level-one-kept.txt");
  EXPECT_EQ(kept.status, 0) << kept.output;
}

}  // namespace
