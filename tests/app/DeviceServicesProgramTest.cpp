// The device services as a script drives them in the program: reminders on pause and resume, the back
// key and the network.
#include "app/DemoSite.h"
#include "app/GameDataCopy.h"
#include "app/NoRemoteDocument.h"
#include "app/ProgramRun.h"
#include "support/TestHttpServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The dumps a run printed, oldest first.
std::vector<nlohmann::json> Dumps(const std::string& output) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(output);
  std::string line;
  // Other output the program prints is skipped by the first character. Parsing runs with
  // exceptions off, so a broken line that starts with a brace is still added, as a discarded
  // value, and counts towards the number of dumps a test expects.
  while (std::getline(lines, line))
    if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line, nullptr, false));
  return dumps;
}

TEST(DeviceServicesProgramTest, PauseLeavesFiveRemindersAndComingBackWithdrawsThem) {
  TempFolder folder;
  const NoRemoteDocument remote;
  // The command stops at --script so that each run adds only its own script path. All four runs
  // below use this one data folder, so reminders left pending by one run are what the next start
  // finds.
  const std::string run = "--headless --data-dir " + folder.File("data") + remote.Option() + " --script ";
  const char* const pause = "wait 0.5\napp pause\ndump\nquit\n";
  const ProgramOutcome paused = RunProgram(run + WriteScript(folder, pause));
  ASSERT_EQ(paused.status, 0) << paused.output;
  const std::vector<nlohmann::json> dumps = Dumps(paused.output);
  // Exactly one dump is required before front() is called, which would be undefined on an empty
  // vector.
  ASSERT_EQ(dumps.size(), 1u) << paused.output;
  const nlohmann::json& pending = dumps.front()["notifications"];
  // The order matters, as entries are compared by index, from the shortest delay to the longest.
  const nlohmann::json expected = nlohmann::json::parse(R"([
    {"delayHours": 3, "message": "Tap to play your favourite game", "symbol": "Heart"},
    {"delayHours": 12, "message": "Tap to play", "symbol": "Bell"},
    {"delayHours": 24, "message": "Your rewards are waiting for you.", "symbol": "Clock"},
    {"delayHours": 48, "message": "Tap to play your favourite game", "symbol": "Star"},
    {"delayHours": 72, "message": "Your rewards are waiting for you.", "symbol": "Clock"}])");
  // A differing count ends the test here, because the loop indexes the pending list by the
  // expected list's positions.
  ASSERT_EQ(pending.size(), expected.size()) << "expected five reminders, got " << pending.dump();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Only the keys listed in the expected entry are compared, so a reminder may carry further
    // fields without failing.
    for (const auto& [key, value] : expected[i].items())
      EXPECT_EQ(pending[i][key], value) << "reminder " << i + 1 << " " << key << ": expected " << value << ", got "
                                        << pending[i][key];
    EXPECT_EQ(pending[i]["title"], "Animal Obstacle Race");
  }

  // Index 4 is the fifth reminder, so finding 72 hours there shows the whole set was scheduled
  // again. The second resume covers coming back with nothing left to withdraw.
  const ProgramOutcome resumed = RunProgram(run + WriteScript(folder,
                                                              "frames 1\n"
                                                              "app pause\n"
                                                              "expect /notifications/4/delayHours 72\n"
                                                              "wait 0.5\n"
                                                              "app resume\n"
                                                              "expect /notifications []\n"
                                                              "app resume\n"
                                                              "expect /notifications []\n"));
  EXPECT_EQ(resumed.status, 0) << "expected a resume to withdraw the reminders:\n" << resumed.output;

  // The game closed in the background, its first reminder fallen due while it was closed: a new start
  // is the player coming back, so every reminder is withdrawn and none is shown.
  ASSERT_EQ(RunProgram(run + WriteScript(folder, pause)).status, 0);
  const std::filesystem::path file = std::filesystem::path(folder.File("data")) / "notifications.json";
  nlohmann::json kept = nlohmann::json::parse(std::ifstream(file));
  // Indexing a non-const JSON object adds a missing key as null, whose size is 0, so an absent
  // list fails here too, before its first entry is edited.
  ASSERT_EQ(kept["pending"].size(), 5u) << kept.dump();
  // In milliseconds, and longer than the first reminder's 3 hours but shorter than the second's
  // 12. Moving both times back keeps the 3 hour gap between them: scheduled 4 hours ago, the first
  // was due 1 hour ago, while the other four still lie ahead.
  const std::int64_t fourHours = 4 * 3600 * 1000;
  for (const char* key : {"scheduledAt", "dueAt"})
    kept["pending"][0][key] = kept["pending"][0][key].get<std::int64_t>() - fourHours;
  // The temporary stream closes at the end of this statement, so the edited file is completely
  // written before the next start reads it.
  std::ofstream(file, std::ios::trunc) << kept.dump();
  // The list must be empty after one frame already; the half second that follows gives an overdue
  // reminder time to appear as a toast, which must not happen.
  const ProgramOutcome restarted = RunProgram(run + WriteScript(folder,
                                                                "frames 1\n"
                                                                "expect /notifications []\n"
                                                                "wait 0.5\n"
                                                                "expect /toasts/shown []\n"
                                                                "expect /notifications []\n"));
  EXPECT_EQ(restarted.status, 0) << "expected a new start to withdraw the reminders unshown:\n" << restarted.output;
}

// The shipped remote document served by the test, with the menu advertisement on: the back key opens
// the exit page (which freezes the game) only while the device is online.
TEST(DeviceServicesProgramTest, OfflineTheBackKeyDoesNothing) {
  TestHttpServer server;
  ServeDemoSite(server);
  TempFolder folder;
  const GameDataCopy data{folder.Path() / "assets"};
  // Set before the program starts, so the run takes its document from the test's server.
  data.SetRemoteConfigUrl(server.Url("/AdsetupXML.xml"));

  // The advertisement is expected first, which proves the document arrived before the network is
  // cut. The same key is then pressed offline and online: time scale 1 means the game still runs,
  // 0 that the exit page froze it. Without the online half, a back key that never worked would
  // pass as well.
  const ProgramOutcome run =
      RunProgram("--headless --data-dir " + folder.File("data") + " --assets " + folder.File("assets") + " --script " +
                 WriteScript(folder,
                             "click AcceptPrivacyButton\n"
                             "wait 1\n"
                             "expect /promo/MenuAdActive 1\n"
                             "net offline\n"
                             "key back\n"
                             "frames 2\n"
                             "expect /timeScale 1\n"
                             "net online\n"
                             "key back\n"
                             "frames 2\n"
                             "expect /timeScale 0\n"));
  EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
