// The device's script commands (`key back`, `app`, `net`) and the dump sections of links, shares and
// pending reminders.
#include "platform/os/DeviceAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/input/InputAutomation.h"
#include "platform/input/InputQueue.h"
#include "platform/notify/NotificationWorld.h"
#include "platform/notify/NotificationsAutomation.h"
#include "platform/object/Component.h"
#include "platform/os/Device.h"
#include "platform/os/ShareSheet.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;

// Writes down, by frame, what the back key and the application's pause did.
class DeviceWatcher : public Component {
public:
  // The key queries hold for the current frame alone, so they are asked on each frame and stored
  // with its number.
  void OnFrame() override {
    const InputQueue& input = InputQueue::Of(GetEngine());
    const std::string frame = std::to_string(GetEngine().Time().FrameCount());
    if (input.KeyPressedThisFrame(InputKey::Back)) seen.push_back("pressed " + frame);
    if (input.KeyReleasedThisFrame(InputKey::Back)) seen.push_back("released " + frame);
  }
  void OnAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }

  std::vector<std::string> seen;
};

class DeviceAutomationTest : public EngineFixture {
protected:
  // The commands have to be registered before a script is parsed, since parsing checks against the
  // automation's command list. The closing frame gets the watcher past its first frame, so the
  // scripts start from a running scene.
  void SetUp() override {
    AddInputAutomation(automation, engine);
    AddDeviceAutomation(automation, engine);
    AddNotificationsAutomation(automation, engine);
    world.Facility(engine);
    watcher = engine.CreateObject("watcher")->AddComponent<DeviceWatcher>();
    RunFrames(1);
  }
  // Reachability is static state of Device. Without this, a test that ends after "net offline"
  // would leave the next one offline.
  void TearDown() override { Device::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork); }

  // Runs the script to its end; returns its failure, empty when none.
  std::string Run(const std::string& text) {
    // The result is either the parsed lines or an error. On an error nothing of the script is run,
    // and the text returned starts with the line number.
    auto parsed = ParseScript(text, automation.Commands());
    if (const auto* error = std::get_if<ScriptError>(&parsed))
      return "line " + std::to_string(error->line) + ": " + error->message;
    // Takes over the parsed lines. The runner and the engine then take turns: one frame follows
    // each Advance that returns true, so commands that wait for frames can make progress.
    ScriptRunner runner(automation, std::get<std::vector<ScriptLine>>(std::move(parsed)), "test");
    while (runner.Advance()) engine.RunFrame(kHeadlessFrameTicks);
    return runner.FailureMessage();
  }

  NotificationWorld world;
  std::ostringstream out;
  Automation automation{engine, out};
  DeviceWatcher* watcher = nullptr;
};

TEST_F(DeviceAutomationTest, KeyBackPressesTheBackKeyForOneFrame) {
  // Read before the script, because SetUp has already run a frame. With a count of 1 here, the
  // press must be seen in frame 2 and the release in frame 3. The script's "frames 3" keeps the
  // engine going long enough for both.
  const std::int64_t start = engine.Time().FrameCount();
  ASSERT_EQ(Run("key back\nframes 3\n"), "");
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pressed " + std::to_string(start + 1),
                                                     "released " + std::to_string(start + 2)}));
  EXPECT_FALSE(InputQueue::Of(engine).KeyHeld(InputKey::Back));
}

TEST_F(DeviceAutomationTest, AppAndNetReachTheComponentsAndTheDevice) {
  ASSERT_EQ(Run("app pause\nnet offline\n"), "");
  EXPECT_EQ(watcher->seen, std::vector<std::string>{"pause"});
  EXPECT_EQ(Device::InternetReachability(), NetworkReachability::NotReachable);
  // A second script on the same engine: the pause and the offline state set by the first one are
  // still in force, so this shows them being undone.
  ASSERT_EQ(Run("app resume\nnet online\n"), "");
  EXPECT_EQ(watcher->seen, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_NE(Device::InternetReachability(), NetworkReachability::NotReachable);
}

TEST_F(DeviceAutomationTest, BadArgumentsAreRefusedWhenTheScriptIsRead) {
  for (const char* script : {"key space\n", "key\n", "app sleep\n", "app pause now\n", "net wifi\n"}) {
    const std::string failure = Run(script);
    // Searching backwards from position 0 can match just at the start of the text, so this tests
    // for the prefix that Run puts before parse errors. An empty result, meaning the script was
    // accepted, fails as well.
    EXPECT_EQ(failure.rfind("line 1: ", 0), 0u)
        << "expected '" << script << "' refused on line 1, got '" << failure << "'";
  }
}

TEST_F(DeviceAutomationTest, DumpListsLinksSharesAndPendingReminders) {
  // Device keeps its link lists for the whole process, so earlier tests may have filled them. The
  // sizes are taken first and the checks below count from there.
  const std::size_t opened = Device::OpenedUrls().size();
  const std::size_t refused = Device::RefusedUrls().size();
  Device::OpenURL("market://details?id=com.example.one");
  Device::OpenURL("javascript:alert(1)");
  Intent intent;
  intent.action = Intent::ACTION_SEND;
  intent.type = "text/plain";
  intent.extras[Intent::EXTRA_SUBJECT] = "link";
  intent.extras[Intent::EXTRA_TEXT] = "name and link";
  ShareSheet::Of(engine).StartActivity(intent);
  world.Facility(engine).SendWithAppIcon(36h, "Title", "Come back", glm::vec4(0.0f, 0.6f, 1.0f, 1.0f),
                                         NotificationIcon::Star);

  const nlohmann::json dump = automation.Dump();
  EXPECT_EQ(dump["links"]["opened"].size(), opened + 1);
  EXPECT_EQ(dump["links"]["opened"].back(), "market://details?id=com.example.one");
  ASSERT_EQ(dump["links"]["refused"].size(), refused + 1);
  EXPECT_EQ(dump["links"]["refused"].back()["url"], "javascript:alert(1)");
  EXPECT_NE(dump["links"]["refused"].back()["reason"].get<std::string>().find("javascript"), std::string::npos);
  // Compares the entire array, so an additional share or an additional field would fail too.
  // Shares belong to this test's engine, which is why no starting count is needed, unlike for the
  // links.
  EXPECT_EQ(dump["shares"], nlohmann::json::parse(R"([{"action": "android.intent.action.SEND", "type": "text/plain",
                                                       "subject": "link", "text": "name and link"}])"));
  // Stops the test here if the list is empty, because front() on an empty array is undefined.
  ASSERT_EQ(dump["notifications"].size(), 1u);
  const nlohmann::json& reminder = dump["notifications"].front();
  EXPECT_EQ(reminder["delayHours"], 36.0);
  EXPECT_EQ(reminder["title"], "Title");
  EXPECT_EQ(reminder["message"], "Come back");
  EXPECT_EQ(reminder["symbol"], "Star");
  // A float 0.6 widened to double is about 0.60000002, which differs from the parsed 0.6. The dump
  // therefore has to write rounded components for this to hold. Whole numbers may be written as 1
  // or 1.0, as JSON numbers compare by value.
  EXPECT_EQ(reminder["colour"], nlohmann::json::parse("[0, 0.6, 1, 1]"));
}

}  // namespace
