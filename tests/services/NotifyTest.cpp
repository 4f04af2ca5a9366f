/*
 * Checks that pausing the game schedules a set of timed reminders and that resuming withdraws
 * those still pending. The tests drive it through engine.SetApplicationPaused and move time by
 * hand through world.now, then look at the pending list, the file that mirrors it and the toasts
 * shown. A due reminder turns into a toast only when a frame runs after the clock has moved, so
 * tests of arrival alternate the two.
 */
#include "services/Notify.h"

#include "platform/notify/NotificationWorld.h"
#include "platform/os/Device.h"
#include "platform/os/Toasts.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class NotifyTest : public EngineFixture {
protected:
  // The frame at the end matters: Notify takes its title during its first frame, and the reminders
  // are expected to carry it.
  void SetUp() override {
    notifications = &world.Facility(engine);
    notify = engine.CreateObject("notify")->AddComponent<Notify>();
    RunFrames(1);
  }

  NotificationWorld world;
  Notifications* notifications = nullptr;
  Notify* notify = nullptr;
};

TEST_F(NotifyTest, PauseSchedulesFiveRemindersOverThreeDaysInOrder) {
  struct Expected {
    std::chrono::hours delay;
    const char* message;
    NotificationIcon icon;
  };
  // Each delay counts from the pause, not from the reminder before it.
  const Expected expected[] = {
      {3h, "Tap to play your favourite game", NotificationIcon::Heart},
      {12h, "Tap to play", NotificationIcon::Bell},
      {24h, "Your rewards are waiting for you.", NotificationIcon::Clock},
      {48h, "Tap to play your favourite game", NotificationIcon::Star},
      {72h, "Your rewards are waiting for you.", NotificationIcon::Clock},
  };
  engine.SetApplicationPaused(true);
  const auto& pending = notifications->Pending();
  // The loop indexes the table by the pending list's size, so the sizes must agree first.
  ASSERT_EQ(pending.size(), std::size(expected));
  for (std::size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE("reminder " + std::to_string(i + 1));
    EXPECT_EQ(pending[i].dueAt - pending[i].scheduledAt, expected[i].delay);
    EXPECT_EQ(pending[i].scheduledAt, world.now);
    EXPECT_EQ(pending[i].title, Device::ProductName());
    EXPECT_EQ(pending[i].message, expected[i].message);
    EXPECT_EQ(pending[i].smallIcon, expected[i].icon) << "expected " << NotificationIconName(expected[i].icon)
                                                      << ", got " << NotificationIconName(pending[i].smallIcon);
    EXPECT_EQ(pending[i].smallIconColour, glm::vec4(0.0f, 0.6f, 1.0f, 1.0f));
  }
}

TEST_F(NotifyTest, TheFirstAndFourthCarryTheComponentsOwnContent) {
  // Set after the component's first frame, so the text has to be read when the pause happens.
  notify->pauseNotificationContent = "The fox is waiting";
  engine.SetApplicationPaused(true);
  const auto& pending = notifications->Pending();
  ASSERT_EQ(pending.size(), 5u);
  EXPECT_EQ(pending[0].message, "The fox is waiting");
  EXPECT_EQ(pending[3].message, "The fox is waiting");
  EXPECT_EQ(pending[1].message, "Tap to play");
}

TEST_F(NotifyTest, ResumeWithdrawsEveryReminderAndIsHarmlessWithNonePending) {
  // A resume with no pause before it, so there is nothing to withdraw.
  engine.SetApplicationPaused(false);
  EXPECT_TRUE(notifications->Pending().empty());
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_TRUE(notifications->Pending().empty());
  EXPECT_TRUE(PendingNotificationsFile(world.PendingFile()).Read().empty()) << "expected the pending file emptied";
}

TEST_F(NotifyTest, PauseResumeAMinuteLaterAndPauseAgainLeavesOnlyTheSecondSet) {
  engine.SetApplicationPaused(true);
  world.now += 1min;
  engine.SetApplicationPaused(false);
  world.now += 1min;
  // Two minutes after the first pause, so a reminder left from the first set would show an earlier
  // scheduledAt.
  const WallTime secondPause = world.now;
  engine.SetApplicationPaused(true);
  const auto& pending = notifications->Pending();
  ASSERT_EQ(pending.size(), 5u);
  for (const PendingNotification& reminder : pending) EXPECT_EQ(reminder.scheduledAt, secondPause);
  // Reads the file afresh, to show it holds the second set alone, just like the list in memory.
  EXPECT_EQ(PendingNotificationsFile(world.PendingFile()).Read(), pending);
}

TEST_F(NotifyTest, APausedGameSeesTheRemindersArriveAndAPlayerBackAfterFiveHoursHasSeenOnlyTheFirst) {
  engine.SetApplicationPaused(true);
  std::vector<int> arrivedAtHour;
  // Eighty hourly steps run past the last reminder at 72 hours, and an hour is noted only if its
  // frame added a toast.
  for (int hour = 1; hour <= 80; ++hour) {
    world.now += 1h;
    const std::size_t before = Toasts::Of(engine).Shown().size();
    RunFrames(1);
    if (Toasts::Of(engine).Shown().size() > before) arrivedAtHour.push_back(hour);
    if (hour == 5) {
      EXPECT_EQ(Toasts::Of(engine).Shown().size(), 1u) << "expected only the 3-h reminder after five hours";
    }
  }
  EXPECT_EQ(arrivedAtHour, (std::vector<int>{3, 12, 24, 48, 72}));
  EXPECT_EQ(Toasts::Of(engine).Shown().front().text, Device::ProductName() + ": Tap to play your favourite game");

  // All five have arrived by now, so this pause starts a new set. Five hours bring its 3-hour
  // reminder, the sixth toast; the resume withdraws the other four, which the next 100 hours would
  // otherwise have shown.
  engine.SetApplicationPaused(true);
  world.now += 5h;
  RunFrames(1);
  engine.SetApplicationPaused(false);
  world.now += 100h;
  RunFrames(1);
  EXPECT_EQ(Toasts::Of(engine).Shown().size(), 6u) << "expected one more reminder, the rest withdrawn on resume";
}

TEST_F(NotifyTest, TitleIsTheDisplayNameAtTheFirstFrame) {
  // The application's names are shared by the whole process, so they are kept here and put back at
  // the end. The checks between use EXPECT, which lets a failing run still reach that last line.
  const std::string package = Device::PackageIdentifier();
  const std::string product = Device::ProductName();
  Device::SetApplication("com.example.race", "Fox Sprint");
  Notify* later = engine.CreateObject("later")->AddComponent<Notify>();
  EXPECT_EQ(later->title, "");
  RunFrames(1);
  EXPECT_EQ(later->title, "Fox Sprint");
  Device::SetApplication(package, product);
}

}  // namespace
