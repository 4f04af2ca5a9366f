/*
 * Holds the scheduled reminders in memory and writes the whole list to the pending file after each
 * change. The constructor takes over what an earlier run left, scheduling appends, and the
 * per-frame poll moves due reminders out to the toasts. Both scheduling and polling read the time
 * through the same replaceable clock.
 */
#include "platform/notify/Notifications.h"

#include "platform/object/Engine.h"
#include "platform/os/DataFolder.h"
#include "platform/os/Toasts.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace {
// WallTime counts whole milliseconds, so finer clock ticks are cut off here; a time read back from
// the file then equals the one written.
WallTime SystemNow() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }
}  // namespace

Notifications::Notifications(Engine& engine) : engine_(engine), clock_(SystemNow) {
  if (DataFolder::Path().empty()) {
    spdlog::warn("No data folder: reminders last for this run only");
    return;
  }
  // Without a data folder file_ stays empty, which is how Keep knows there is nothing to write.
  file_.emplace(std::filesystem::path(DataFolder::Path()) / PendingNotificationsFile::kFileName);
  pending_ = file_->Read();
  if (!pending_.empty()) spdlog::info("{} reminder(s) pending from an earlier run", pending_.size());
}

Notifications& Notifications::Of(Engine& engine) { return engine.Facility<Notifications>(); }

void Notifications::CancelAll() {
  if (pending_.empty()) return;
  spdlog::info("Reminders: {} withdrawn", pending_.size());
  pending_.clear();
  Keep();
}

void Notifications::SendWithAppIcon(std::chrono::milliseconds delay, const std::string& title,
                                    const std::string& message, glm::vec4 smallIconColour, NotificationIcon smallIcon) {
  const WallTime now = Now();
  pending_.push_back(PendingNotification{now, now + delay, title, message, smallIconColour, smallIcon});
  spdlog::info("Reminder in {} s ({}): {}: {}", std::chrono::duration_cast<std::chrono::seconds>(delay).count(),
               NotificationIconName(smallIcon), title, message);
  Keep();
}

void Notifications::PollPlatformEvents() {
  if (pending_.empty()) return;
  const WallTime now = Now();
  // Waiting reminders move to the front in their scheduled order, which Pending() promises; due
  // ones gather behind them. A due time equal to now counts as due.
  const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                         [now](const PendingNotification& reminder) { return reminder.dueAt > now; });
  if (due == pending_.end()) return;
  std::vector<PendingNotification> shown(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
  pending_.erase(due, pending_.end());
  // The toast line shows the newest last, so the latest due stays on screen.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const PendingNotification& a, const PendingNotification& b) { return a.dueAt < b.dueAt; });
  Toasts& toasts = Toasts::Of(engine_);
  for (const PendingNotification& reminder : shown) toasts.Show(reminder.title + ": " + reminder.message);
  // Written after the toasts are shown: a run that ends in between shows these reminders again
  // next time instead of losing them.
  Keep();
}

void Notifications::Keep() {
  if (file_) file_->Write(pending_);
}
