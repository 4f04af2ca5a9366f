/*
 * Converts icons to names and back; parsing compares the text with the names the first function
 * returns, so each spelling is written once.
 */
#include "platform/notify/NotificationIcon.h"

namespace {
// Parsing tries only the icons listed here: a new one needs an entry here as well as a case in the
// switch.
constexpr NotificationIcon kIcons[] = {NotificationIcon::Bell,  NotificationIcon::Clock,   NotificationIcon::Event,
                                       NotificationIcon::Heart, NotificationIcon::Message, NotificationIcon::Star};
}

const char* NotificationIconName(NotificationIcon icon) {
  switch (icon) {
    case NotificationIcon::Bell: return "Bell";
    case NotificationIcon::Clock: return "Clock";
    case NotificationIcon::Event: return "Event";
    case NotificationIcon::Heart: return "Heart";
    case NotificationIcon::Message: return "Message";
    case NotificationIcon::Star: return "Star";
  }
  return "";
}

std::optional<NotificationIcon> ParseNotificationIcon(std::string_view text) {
  for (NotificationIcon icon : kIcons)
    if (text == NotificationIconName(icon)) return icon;
  return std::nullopt;
}
