/*
 * Follows reminders from scheduling, through the pending file in the data folder, to the toast
 * shown when they fall due. Time moves only when a test changes world.now, and RunFrames then lets
 * the engine act on it. A second Engine on the same folder plays the part of another run of the
 * game, so whatever it knows must have come through the file.
 */
#include "platform/notify/Notifications.h"

#include "platform/log/LogCapture.h"
#include "platform/notify/NotificationWorld.h"
#include "platform/os/Toasts.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace std::chrono_literals;

const glm::vec4 kBlue{0.0f, 0.6f, 1.0f, 1.0f};

class NotificationsTest : public EngineFixture {
protected:
  std::vector<std::string> ToastTexts(Engine& on) {
    std::vector<std::string> texts;
    for (const Toast& toast : Toasts::Of(on).Shown()) texts.push_back(toast.text);
    return texts;
  }
  // Reads the file afresh, apart from the facility's own list, so a test can tell what was saved
  // from what is only held in memory.
  std::vector<PendingNotification> InFile() const { return PendingNotificationsFile(world.PendingFile()).Read(); }

  // Facility installs a clock that reads this object's now on each call, so moving it also moves
  // time for facilities fetched earlier.
  NotificationWorld world;
};

TEST_F(NotificationsTest, RemindersOutliveTheRunThatScheduledThem) {
  Notifications& first = world.Facility(engine);
  const NotificationIcon icons[] = {NotificationIcon::Bell,  NotificationIcon::Clock,   NotificationIcon::Event,
                                    NotificationIcon::Heart, NotificationIcon::Message, NotificationIcon::Star};
  int hours = 1;
  // The delay grows by an hour per icon, starting at 1, so the reminder at index 3 is due after 4
  // hours.
  for (NotificationIcon icon : icons)
    first.SendWithAppIcon(std::chrono::hours(hours++), "Race", std::string("with ") + NotificationIconName(icon), kBlue,
                          icon);
  const std::vector<PendingNotification> scheduled = first.Pending();
  ASSERT_EQ(scheduled.size(), 6u);
  EXPECT_EQ(scheduled[3].scheduledAt, world.now);
  EXPECT_EQ(scheduled[3].dueAt, world.now + 4h);
  EXPECT_FALSE(std::filesystem::exists(world.PendingFile() + ".tmp")) << "expected no temporary file left";

  // The first engine is still alive here, so the reminders must have been written when they were
  // sent, not at shutdown.
  Engine later;
  const std::vector<PendingNotification> read = world.Facility(later).Pending();
  ASSERT_EQ(read.size(), scheduled.size()) << "expected every reminder back in the next run";
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(read[i], scheduled[i]) << "reminder " << i;
}

TEST_F(NotificationsTest, ADueReminderShowsAsAToastOnceAndLeavesThePendingFile) {
  Notifications& notifications = world.Facility(engine);
  notifications.SendWithAppIcon(3h, "Animal Obstacle Race", "Tap to play", kBlue, NotificationIcon::Heart);
  notifications.SendWithAppIcon(12h, "Animal Obstacle Race", "Later", kBlue, NotificationIcon::Bell);
  world.now += 3h - 1ms;
  RunFrames(1);
  EXPECT_TRUE(ToastTexts(engine).empty()) << "expected nothing a millisecond early";

  // Now exactly at the due time, which already counts as due. Three frames are run to show that
  // the toast is not repeated.
  world.now += 1ms;
  RunFrames(3);
  EXPECT_EQ(ToastTexts(engine), std::vector<std::string>{"Animal Obstacle Race: Tap to play"});
  ASSERT_EQ(notifications.Pending().size(), 1u);
  EXPECT_EQ(notifications.Pending().front().message, "Later");
  const auto kept = InFile();
  ASSERT_EQ(kept.size(), 1u) << "expected the shown reminder gone from the file";
  EXPECT_EQ(kept.front().message, "Later");
}

TEST_F(NotificationsTest, RemindersDueWhileTheGameWasClosedShowAtStartInTheOrderTheyFellDue) {
  {
    Engine earlier;
    Notifications& notifications = world.Facility(earlier);
    // Sent in the opposite order to their due times, so the order of the toasts below cannot come
    // from the order of sending.
    notifications.SendWithAppIcon(12h, "T", "second", kBlue, NotificationIcon::Bell);
    notifications.SendWithAppIcon(3h, "T", "first", kBlue, NotificationIcon::Heart);
    notifications.SendWithAppIcon(24h, "T", "not yet", kBlue, NotificationIcon::Clock);
  }
  world.now += 13h;
  // Called for its effect: it gives this engine's facility the test clock before the first frame.
  // At 13 hours the reminders for 3 and 12 are overdue and the one for 24 is not.
  world.Facility(engine);
  RunFrames(1);
  EXPECT_EQ(ToastTexts(engine), (std::vector<std::string>{"T: first", "T: second"}));
  ASSERT_EQ(InFile().size(), 1u);
  EXPECT_EQ(InFile().front().message, "not yet");
}

TEST_F(NotificationsTest, CancelAllWithdrawsEveryReminderAndIsHarmlessWithNonePending) {
  Notifications& notifications = world.Facility(engine);
  // Nothing has been scheduled yet, which covers the call with an empty list.
  notifications.CancelAll();
  EXPECT_TRUE(notifications.Pending().empty());
  notifications.SendWithAppIcon(3h, "T", "m", kBlue, NotificationIcon::Heart);
  notifications.CancelAll();
  EXPECT_TRUE(notifications.Pending().empty());
  EXPECT_TRUE(InFile().empty()) << "expected the file emptied too";
  world.now += 100h;
  RunFrames(1);
  EXPECT_TRUE(ToastTexts(engine).empty()) << "expected a withdrawn reminder never to show";
}

TEST_F(NotificationsTest, AFileThatCannotBeReadCountsAsEmptyAndABadEntryIsDropped) {
  const std::string good =
      R"({"scheduledAt": 0, "dueAt": 10800000, "title": "T", "message": "kept", "smallIconColour": [0, 0.6, 1, 1],
          "smallIcon": "Heart"})";
  struct Case {
    std::string text;
    std::size_t kept;
    spdlog::level::level_enum level;
  };
  // Two kinds of damage are told apart. If the text is not JSON or pending is not a list, nothing
  // can be kept and an error is logged. If one entry is bad, by an unknown icon, a time given as
  // text or a colour of three numbers, only that entry goes, with a warning.
  const Case cases[] = {
      {"not json at all", 0, spdlog::level::err},
      {R"({"pending": 3})", 0, spdlog::level::err},
      {R"({"pending": [)" + good + R"(, {"scheduledAt": 0, "dueAt": 1, "title": "T", "message": "m",
         "smallIconColour": [0, 0, 0, 1], "smallIcon": "Sun"}]})",
       1, spdlog::level::warn},
      {R"({"pending": [)" + good + R"(, {"scheduledAt": "soon", "dueAt": 1, "title": "T", "message": "m",
         "smallIconColour": [0, 0, 0, 1], "smallIcon": "Bell"}]})",
       1, spdlog::level::warn},
      {R"({"pending": [)" + good + R"(, {"scheduledAt": 0, "dueAt": 1, "title": "T", "message": "m",
         "smallIconColour": [0, 0, 1], "smallIcon": "Bell"}]})",
       1, spdlog::level::warn},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // the facility reads it.
    std::ofstream(world.PendingFile(), std::ios::trunc) << c.text;
    // Must exist before the facility is fetched, or the line logged while loading would be missed.
    LogCapture log;
    Engine fresh;
    // No frame is run, so the entry that was kept stays pending whatever its due time.
    const auto& pending = world.Facility(fresh).Pending();
    EXPECT_EQ(pending.size(), c.kept) << "for " << c.text;
    // Two of the cases keep nothing, and front() on an empty vector is undefined.
    if (!pending.empty()) {
      EXPECT_EQ(pending.front().message, "kept");
    }
    EXPECT_EQ(log.Lines(c.level).size(), 1u) << "expected one line saying why, for " << c.text;
  }
}

TEST_F(NotificationsTest, WithoutADataFolderRemindersLastForTheRunOnly) {
  // Replaces the folder that world set up, before the facility is fetched. The destructor of world
  // puts the run's own folder back, so later tests are not affected.
  DataFolder::Use("");
  Notifications& notifications = world.Facility(engine);
  notifications.SendWithAppIcon(3h, "T", "m", kBlue, NotificationIcon::Heart);
  EXPECT_EQ(notifications.Pending().size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(world.folder.Path())) << "expected nothing written anywhere";
  // The reminder still has to show from memory alone.
  world.now += 3h;
  RunFrames(1);
  EXPECT_EQ(ToastTexts(engine), std::vector<std::string>{"T: m"});
}

}  // namespace
