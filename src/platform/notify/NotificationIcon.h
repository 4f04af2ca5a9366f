#pragma once
// The small symbols a reminder can carry next to the application's icon in the notification area.
#include <optional>
#include <string_view>

enum class NotificationIcon { Bell = 0, Clock = 1, Event = 2, Heart = 3, Message = 4, Star = 5 };

const char* NotificationIconName(NotificationIcon icon);
std::optional<NotificationIcon> ParseNotificationIcon(std::string_view text);
