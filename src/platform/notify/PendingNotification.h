#pragma once
// One reminder scheduled and not yet shown, with the wall-clock times it was scheduled at and falls due
// at, so it outlives the process that scheduled it.
#include "platform/notify/NotificationIcon.h"

#include <glm/glm.hpp>

#include <chrono>
#include <string>

// Wall-clock time to the millisecond, as the pending file keeps it.
using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

struct PendingNotification {
  WallTime scheduledAt;
  WallTime dueAt;
  std::string title;
  std::string message;
  // Red, green, blue, opacity, each 0…1.
  glm::vec4 smallIconColour{1.0f};
  NotificationIcon smallIcon = NotificationIcon::Bell;

  bool operator==(const PendingNotification&) const = default;
};
