#include "services/Notify.h"

#include "platform/notify/Notifications.h"
#include "platform/object/Engine.h"
#include "platform/os/Device.h"

#include <chrono>

namespace {

using std::chrono::hours;

struct Reminder {
  hours delay;
  // Null: the component's own pauseNotificationContent.
  const char* message;
  // The 3 and 48 hour entries have no text of their own, so changing pauseNotificationContent
  // changes both.
  NotificationIcon icon;
};
constexpr Reminder kReminders[] = {
    {hours(3), nullptr, NotificationIcon::Heart},
    {hours(12), "Tap to play", NotificationIcon::Bell},
    {hours(24), "Your rewards are waiting for you.", NotificationIcon::Clock},
    {hours(48), nullptr, NotificationIcon::Star},
    {hours(72), "Your rewards are waiting for you.", NotificationIcon::Clock},
};
const glm::vec4 kSmallIconColour{0.0f, 0.6f, 1.0f, 1.0f};

}  // namespace

// Before any frame looks for due reminders: a player who starts the game again has come back, so
// none of the last visit's reminders is shown.
void Notify::OnCreate() { Notifications::Of(GetEngine()).CancelAll(); }

void Notify::OnFirstFrame() { title = Device::ProductName(); }

void Notify::OnAppPause(bool paused) {
  Notifications& notifications = Notifications::Of(GetEngine());
  // Cancelling comes before the check so that it also happens on resume, and so that repeated
  // pauses do not pile up duplicate reminders.
  notifications.CancelAll();
  if (!paused) return;
  for (const Reminder& reminder : kReminders)
    notifications.SendWithAppIcon(reminder.delay, title,
                                  reminder.message != nullptr ? reminder.message : pauseNotificationContent,
                                  kSmallIconColour, reminder.icon);
}
