/*
 * Writes an event as colon-joined text or as one JSON line, leaving out an unset second name in
 * both.
 */
#include "platform/analytics/ProgressionEvent.h"

#include <nlohmann/json.hpp>

std::string ProgressionEvent::ToString() const {
  std::string text = std::string(ProgressionStatusName(status)) + ":" + progression01;
  if (progression02) text += ":" + *progression02;
  return text;
}

std::string ProgressionEvent::ToJsonLine() const {
  // An explicit array, so a single name still gives a list.
  nlohmann::json names = nlohmann::json::array({progression01});
  if (progression02) names.push_back(*progression02);
  const nlohmann::json line = {
      {"event", "progression"}, {"status", ProgressionStatusName(status)}, {"progression", names}};
  return line.dump();
}
