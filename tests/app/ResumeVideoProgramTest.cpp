// The resume after a crash, paid by a rewarded video, in the program as shipped: the networks of
// assets/settings.json, whose videos last as long as the resume's 2-s window of game time or longer.
#include "app/DemoSite.h"
#include "app/GameDataCopy.h"
#include "app/MenuSteps.h"
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

// Crashes in a real race, then pays for the resume with a rewarded video and checks the state
// before, during and after it. The demo site stands in for the network, and the shipped settings
// are kept apart from the remote configuration address. The checks on the game are steps of the
// script, so the test itself looks only at the exit status.
TEST(ResumeVideoProgramTest, AVideoLongerThanTheWindowPaysTheResumeWhileTheGameWaitsBehindIt) {
  TestHttpServer server;
  ServeDemoSite(server);
  TempFolder folder;
  const GameDataCopy data{folder.Path() / "assets"};
  // Guards the premise: with a video shorter than 2 s the script could pass without the video
  // outlasting the window.
  ASSERT_GE(data.Read("settings.json")["adNetworks"]["NetworkB"]["watch"].get<double>(), 2.0)
      << "expected the shipped videos to last the whole resume window";
  data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));

  // Two frames after the click the video must be up and a notification with a 3-hour delay
  // pending. The 2.5 s wait then has to cover the rest of the video, so a much longer "watch"
  // value would fail at "onScreen null". After it the player is alive, the result panel is hidden
  // and the notification is gone.
  const ProgramOutcome run =
      RunProgram("--headless --data-dir " + folder.File("data") + " --assets " + folder.File("assets") + " --script " +
                 WriteScript(folder,
                             "click AcceptPrivacyButton\n"
                             "wait 16\n"
                             "expect /scene \"MenuScene\"\n"
                             "click CloseMenuAdButton\n"
                             "wait 1\n" +
                                 std::string(kMainMenuToForestLevelOne) +
                                 "hold\n"
                                 "await result 60\n"
                                 "letgo\n"
                                 "expect /race/player/dead true\n"
                                 "click ResumeVideoButton\n"
                                 "frames 2\n"
                                 "expect /ads/onScreen/kind \"rewardedVideo\"\n"
                                 "expect /notifications/0/delayHours 3\n"
                                 "wait 2.5\n"
                                 "expect /ads/onScreen null\n"
                                 "expect /race/player/dead false\n"
                                 "expect /race/result/shown false\n"
                                 "expect /notifications []\n"));
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
