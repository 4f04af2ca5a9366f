/*
 * Turns the reminder list into JSON and back. Reading checks each entry by itself, so one bad
 * entry does not cost the others; writing goes to a neighbouring temporary file that takes the
 * real one's place only once it is complete. Failures are logged here and reach the caller as an
 * empty list or false, while the previous file stays as it was.
 */
#include "platform/notify/PendingNotificationsFile.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace {

std::int64_t Milliseconds(WallTime time) { return time.time_since_epoch().count(); }

nlohmann::json ToJson(const PendingNotification& reminder) {
  const glm::vec4& c = reminder.smallIconColour;
  // The outer braces become a JSON object because each inner pair starts with a string; the four
  // colour numbers become an array. The icon is stored by name, so the file does not depend on the
  // enum's numbers.
  return {{"scheduledAt", Milliseconds(reminder.scheduledAt)},
          {"dueAt", Milliseconds(reminder.dueAt)},
          {"title", reminder.title},
          {"message", reminder.message},
          {"smallIconColour", {c.r, c.g, c.b, c.a}},
          {"smallIcon", NotificationIconName(reminder.smallIcon)}};
}

// Checks presence and type before reading a value: indexing a const object by a missing key is
// undefined, and get() throws on a mismatched type. Any failed check rejects the whole entry.
std::optional<PendingNotification> FromJson(const nlohmann::json& entry) {
  if (!entry.is_object()) return std::nullopt;
  // Whole numbers only: 1767010800000 passes, 1767010800000.0 does not.
  for (const char* key : {"scheduledAt", "dueAt"})
    if (!entry.contains(key) || !entry[key].is_number_integer()) return std::nullopt;
  for (const char* key : {"title", "message", "smallIcon"})
    if (!entry.contains(key) || !entry[key].is_string()) return std::nullopt;
  const auto icon = ParseNotificationIcon(entry["smallIcon"].get<std::string>());
  const auto colour = entry.find("smallIconColour");
  if (!icon || colour == entry.end() || !colour->is_array() || colour->size() != 4) return std::nullopt;
  PendingNotification reminder;
  for (int i = 0; i < 4; ++i) {
    const nlohmann::json& component = (*colour)[static_cast<std::size_t>(i)];
    if (!component.is_number()) return std::nullopt;
    reminder.smallIconColour[i] = component.get<float>();
  }
  reminder.scheduledAt = WallTime(std::chrono::milliseconds(entry["scheduledAt"].get<std::int64_t>()));
  reminder.dueAt = WallTime(std::chrono::milliseconds(entry["dueAt"].get<std::int64_t>()));
  reminder.title = entry["title"].get<std::string>();
  reminder.message = entry["message"].get<std::string>();
  reminder.smallIcon = *icon;
  return reminder;
}

}  // namespace

std::vector<PendingNotification> PendingNotificationsFile::Read() const {
  std::vector<PendingNotification> pending;
  std::ifstream file(path_, std::ios::binary);
  if (!file) return pending;
  // With exceptions turned off, malformed text gives a discarded value, which the next check
  // catches.
  const nlohmann::json document = nlohmann::json::parse(file, nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("pending") ||
      !document["pending"].is_array()) {
    spdlog::error("The pending reminders in {} cannot be read: starting with none", path_.string());
    return pending;
  }
  for (const nlohmann::json& entry : document["pending"]) {
    if (auto reminder = FromJson(entry)) {
      pending.push_back(std::move(*reminder));
    } else {
      spdlog::warn("A pending reminder in {} makes no sense and is dropped: {}", path_.string(), entry.dump());
    }
  }
  return pending;
}

bool PendingNotificationsFile::Write(const std::vector<PendingNotification>& pending) const {
  nlohmann::json list = nlohmann::json::array();
  for (const PendingNotification& reminder : pending) list.push_back(ToJson(reminder));
  std::filesystem::path temporary = path_;
  // Appended to the full name, giving "notifications.json.tmp" in the same folder, so the rename
  // stays within one file system.
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename; Windows may refuse to move a file that
    // is still open.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << nlohmann::json{{"pending", list}}.dump(2) << '\n';
    // Buffered output can fail as late as this, for example on a full disk, so the stream is
    // checked after flushing.
    file.flush();
    if (!file) {
      spdlog::error("The pending reminders cannot be written to {}", temporary.string());
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path_, error);
  if (error) {
    spdlog::error("The pending reminders cannot be kept in {}: {}", path_.string(), error.message());
    // Reuses the error code, whose message is already logged, so that a failed clean-up does not
    // throw.
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}
