/*
 * Measures elapsed time between two local moments: SaveDate stores the present one as text, and
 * CheckDate decodes it and subtracts it from a new reading. OnCreate must run first, since it sets
 * the key both use.
 */
#include "core/TimeMaster.h"

#include "core/DateTicks.h"
#include "platform/store/Prefs.h"

#include <charconv>

Ref<TimeMaster> TimeMaster::instance;

void TimeMaster::OnCreate() {
  instance = this;
  saveLocation = "LastSavedDate1";
}

void TimeMaster::SaveDate() {
  Prefs::SetString(saveLocation, std::to_string(DateTicks::Encode(DateTicks::LocalNow())));
}

float TimeMaster::CheckDate() {
  currentDate = DateTicks::LocalNow().ticks;
  const std::string text = Prefs::GetString(saveLocation, "1");
  // Text that is not a number leaves the value of an absent key.
  std::int64_t saved = 1;
  // The saved text normally starts with a minus sign, because Encode sets the top bit; from_chars
  // accepts it. A number too large for 64 bits also leaves the 1 in place.
  std::from_chars(text.data(), text.data() + text.size(), saved);
  const std::int64_t elapsed = currentDate - DateTicks::Decode(saved, &DateTicks::LocalOffsetAt);
  return static_cast<float>(static_cast<double>(elapsed) / DateTicks::ticksPerSecond);
}
