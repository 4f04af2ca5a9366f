#pragma once
// The device's local notifications. A reminder is scheduled with a delay from now and kept, with the
// wall-clock time it falls due, in the data folder's pending file, so it outlives the run that made it.
// On the desktop the notification area is the game's toast line: a reminder that is due while the game
// runs (or fell due while it was closed) shows as a toast, "title: message", and leaves the pending
// list. Without a data folder the list lasts for this run only. Main thread only.
#include "platform/notify/PendingNotification.h"
#include "platform/notify/PendingNotificationsFile.h"
#include "platform/object/FrameSystem.h"

#include <functional>
#include <optional>
#include <vector>

class Engine;

class Notifications final : public FrameSystem {
public:
  using WallClock = std::function<WallTime()>;

  // Reads the pending file of the run's data folder.
  explicit Notifications(Engine& engine);
  static Notifications& Of(Engine& engine);

  // The wall clock due times are counted on; the system clock unless a test sets its own.
  void UseClock(WallClock clock) { clock_ = std::move(clock); }
  WallTime Now() const { return clock_(); }

  // Withdraws every reminder scheduled and not yet shown.
  void CancelAll();
  // Schedules a reminder `delay` from now, with the application's icon as its picture and the small
  // symbol in `smallIconColour`.
  void SendWithAppIcon(std::chrono::milliseconds delay, const std::string& title, const std::string& message,
                       glm::vec4 smallIconColour, NotificationIcon smallIcon);

  // Scheduled and not yet shown, in the order they were scheduled.
  const std::vector<PendingNotification>& Pending() const { return pending_; }

  // Shows the reminders that are due.
  FramePlace Place() const override { return FramePlace::notifications; }
  void PollPlatformEvents() override;

private:
  void Keep();

  Engine& engine_;
  WallClock clock_;
  std::optional<PendingNotificationsFile> file_;
  std::vector<PendingNotification> pending_;
};
