/*
 * Adds a section to the automation dump that lists the pending reminders as JSON, read afresh each
 * time the section's callback runs.
 */
#include "platform/notify/NotificationsAutomation.h"

#include "platform/automation/Automation.h"
#include "platform/notify/Notifications.h"
#include "platform/object/Engine.h"

#include <cmath>

namespace {
// To four places: the colour's components are floats, whose 0.6 would print as 0.6000000238418579.
double Rounded(float component) { return std::round(static_cast<double>(component) * 1e4) / 1e4; }
}  // namespace

void AddNotificationsAutomation(Automation& automation, Engine& engine) {
  automation.AddDumpSection("notifications", [&engine] {
    nlohmann::json pending = nlohmann::json::array();
    for (const PendingNotification& reminder : Notifications::Of(engine).Pending()) {
      // The 3600-second ratio makes the unit hours, with fractions: 5,400,000 ms gives 1.5. This
      // is the delay as scheduled, not the time left, so it does not change between dumps.
      const std::chrono::duration<double, std::ratio<3600>> delay = reminder.dueAt - reminder.scheduledAt;
      const glm::vec4& c = reminder.smallIconColour;
      pending.push_back({{"delayHours", delay.count()},
                         {"title", reminder.title},
                         {"message", reminder.message},
                         {"symbol", NotificationIconName(reminder.smallIcon)},
                         {"colour", {Rounded(c.r), Rounded(c.g), Rounded(c.b), Rounded(c.a)}}});
    }
    return pending;
  });
}
