#pragma once
// The pending reminders as a small JSON file in the data folder:
//   {"pending": [{"scheduledAt": 1767000000000, "dueAt": 1767010800000, "title": "...", "message": "...",
//                 "smallIconColour": [0, 0.6, 1, 1], "smallIcon": "Heart"}, ...]}
// Times are milliseconds since 1970-01-01 UTC. The file is replaced whole (a temporary file renamed over
// it), so a run that ends mid-write leaves the previous list, never half of one.
#include "platform/notify/PendingNotification.h"

#include <filesystem>
#include <vector>

class PendingNotificationsFile {
public:
  static constexpr const char* kFileName = "notifications.json";

  explicit PendingNotificationsFile(std::filesystem::path path) : path_(std::move(path)) {}

  // The reminders kept; none when there is no file. A file that cannot be read is logged and counts as
  // empty; an entry that makes no sense is logged and left out.
  std::vector<PendingNotification> Read() const;
  // False, with the reason logged, when the list could not be kept.
  bool Write(const std::vector<PendingNotification>& pending) const;

private:
  std::filesystem::path path_;
};
