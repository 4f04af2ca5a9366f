/*
 * Checks how a moment is saved as text and how the time since then is measured. SaveDate writes
 * the clock's UTC ticks, marked as local, to the preferences; CheckDate reads them back, records
 * the current local moment in currentDate and returns the difference in seconds. The tests use the
 * real clock, so they take readings before and after a call and expect the result between them.
 * Chosen zones away from UTC make a mix-up of local and UTC ticks visible.
 */
#include "core/DateTicks.h"
#include "core/FreshPrefs.h"
#include "core/ScopedZone.h"
#include "core/TimeMaster.h"
#include "platform/object/Engine.h"

#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr std::uint64_t localBit = std::uint64_t{1} << 63;
// The low 62 bits, which hold the tick count below the two kind bits.
constexpr std::uint64_t ticksMask = (std::uint64_t{1} << 62) - 1;

std::int64_t UtcNow() { return DateTicks::UtcTicks(std::chrono::system_clock::now()); }

class TimeMasterTest : public FreshPrefs {
protected:
  TimeMaster& Create() { return *engine_.CreateObject("TimeMaster")->AddComponent<TimeMaster>(); }

private:
  // Keeps the created component alive until the test ends, so the reference returned by Create
  // stays good.
  Engine engine_;
};

TEST_F(TimeMasterTest, CreatedComponentPublishesItselfAndSavesUnderItsKey) {
  TimeMaster& timeMaster = Create();

  EXPECT_EQ(TimeMaster::instance, &timeMaster);
  EXPECT_EQ(timeMaster.saveLocation, "LastSavedDate1");
}

TEST_F(TimeMasterTest, SaveDateWritesDecimalTextOfTheLocalKindHoldingUtcTicks) {
  // A zone away from UTC, so local ticks written where UTC ticks belong would show.
  ScopedZone zone("IST-5:30");
  TimeMaster& timeMaster = Create();

  const std::int64_t before = UtcNow();
  timeMaster.SaveDate();
  const std::int64_t after = UtcNow();

  const std::string text = Prefs::GetString("LastSavedDate1");
  std::int64_t binary = 0;
  // The check of the end pointer matters: from_chars stops without an error at the first character
  // that is not a digit.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
  ASSERT_TRUE(error == std::errc{} && end == text.data() + text.size())
      << "expected a decimal integer, got \"" << text << "\"";
  const auto bits = static_cast<std::uint64_t>(binary);
  // The shifted value in the message is 2 when bit 63 is set and bit 62 is clear.
  EXPECT_EQ(bits & ~ticksMask, localBit) << "expected bit 63 alone of the top two, got " << (bits >> 62);
  const auto utc = static_cast<std::int64_t>(bits & ticksMask);
  EXPECT_TRUE(before <= utc && utc <= after)
      << "expected UTC ticks in [" << before << ", " << after << "], got " << utc;
}

TEST_F(TimeMasterTest, CheckDateWithNothingSavedCountsFromTheFirstTickOfYearOne) {
  // The absent moment is a plain tick count: the zone must not move it.
  ScopedZone zone("IST-5:30");
  TimeMaster& timeMaster = Create();

  const float seconds = timeMaster.CheckDate();

  // A year has about 3.16e7 seconds, so some 2025 years make about 6.4e10.
  EXPECT_TRUE(seconds > 6.3e10f && seconds < 6.5e10f) << "expected about 6.4e10 seconds, got " << seconds;
  // Divided as a double and narrowed last, so that exact equality can be expected. Near 6.4e10
  // neighbouring floats are 4096 seconds apart, yet a wrongly added offset of 19,800 seconds would
  // still show.
  const auto fromTickOne =
      static_cast<float>(static_cast<double>(timeMaster.currentDate - 1) / DateTicks::ticksPerSecond);
  EXPECT_EQ(seconds, fromTickOne) << "expected the distance from tick 1 to the recorded current moment";
}

TEST_F(TimeMasterTest, CheckDateJustAfterSaveDateIsAboutZeroEvenAcrossAZoneChange) {
  ScopedZone zone("IST-5:30");
  TimeMaster& timeMaster = Create();
  timeMaster.SaveDate();

  // The saved form carries UTC, so a phone that changed zones still measures real elapsed time.
  zone.Use("PST8PDT,M3.2.0,M11.1.0");
  // The two zones are 12.5 or 13.5 hours apart, depending on the season. Comparing stored local
  // ticks would thus be wrong by at least 45,000 seconds, far beyond the limit of 600.
  const float seconds = timeMaster.CheckDate();

  EXPECT_LT(std::fabs(seconds), 600.0f) << "expected about 0 seconds, got " << seconds;
}

TEST_F(TimeMasterTest, CheckDateRecordsTheCurrentLocalMoment) {
  ScopedZone zone("IST-5:30");
  TimeMaster& timeMaster = Create();
  // This zone text has no daylight saving rule, so one offset holds on any day the test runs.
  const std::int64_t offset = (5 * 3600 + 30 * 60) * DateTicks::ticksPerSecond;

  const std::int64_t before = UtcNow();
  timeMaster.CheckDate();
  const std::int64_t after = UtcNow();

  EXPECT_TRUE(before + offset <= timeMaster.currentDate && timeMaster.currentDate <= after + offset)
      << "expected local ticks in [" << before + offset << ", " << after + offset << "], got "
      << timeMaster.currentDate;
}

}  // namespace
