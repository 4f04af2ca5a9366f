#pragma once
// The notification facility on a wall clock the test moves by hand, from a fixed date.
#include "platform/TempFolder.h"
#include "platform/notify/Notifications.h"
#include "platform/os/DataFolder.h"

#include <string>

// The facility's data folder is a fresh temporary one for the test, and the run's folder is put back
// afterwards.
class NotificationWorld {
public:
  NotificationWorld() : previousFolder_(DataFolder::Path()) { DataFolder::Use(folder.Path().string()); }
  ~NotificationWorld() { DataFolder::Use(previousFolder_); }
  NotificationWorld(const NotificationWorld&) = delete;
  NotificationWorld& operator=(const NotificationWorld&) = delete;

  // The engine's facility, reading the test's folder and counting on the test's clock.
  Notifications& Facility(Engine& engine) {
    Notifications& notifications = Notifications::Of(engine);
    notifications.UseClock([this] { return now; });
    return notifications;
  }
  std::string PendingFile() const { return folder.File(PendingNotificationsFile::kFileName); }

  TempFolder folder;
  // 2026-01-01 00:00 UTC.
  WallTime now{std::chrono::sys_days{std::chrono::year{2026} / 1 / 1}};

private:
  std::string previousFolder_;
};
