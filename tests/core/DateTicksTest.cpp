/*
 * Checks the conversion between clock readings, local tick counts and a 64-bit stored form whose
 * top two bits tell the kind of moment. Encode takes local ticks with their offset and stores UTC
 * ticks marked as local; Decode reads the mark, undoes the wrap of moments before year 1 and adds
 * the offset again. The offset comes from a function passed in, so most tests are independent of
 * the machine's zone. The last test sets real zones through ScopedZone.
 */
#include "core/DateTicks.h"
#include "core/ScopedZone.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr std::int64_t hour = 3600 * DateTicks::ticksPerSecond;
constexpr std::int64_t minute = 60 * DateTicks::ticksPerSecond;
constexpr std::int64_t localBit = std::numeric_limits<std::int64_t>::min();  // bit 63 alone
// The same value as the ceiling below, but used as a mark for the UTC kind; the ceiling is used as
// the limit of the tick count.
constexpr std::int64_t utcBit = std::int64_t{1} << 62;
constexpr std::int64_t ceiling = std::int64_t{1} << 62;
// 2020-01-01 00:00:00 and 2020-07-15 12:00:00, counted from 0001-01-01.
constexpr std::int64_t newYear2020 = 637'134'336'000'000'000;
// In a leap year 15 July is 196 days after 1 January: 182 days for the six full months, then 14
// more.
constexpr std::int64_t midJuly2020 = newYear2020 + (196 * 24 + 12) * hour;

// An offset function that gives the same answer for any moment, for tests where the moment of the
// lookup does not matter.
DateTicks::UtcOffsetAt Fixed(std::int64_t offset) {
  return [offset](std::int64_t) { return offset; };
}

TEST(DateTicksTest, ClockReadingsCountFromYearOne) {
  EXPECT_EQ(DateTicks::UtcTicks(std::chrono::system_clock::time_point{}), DateTicks::unixEpoch);
  EXPECT_EQ(DateTicks::UtcTicks(std::chrono::system_clock::time_point{std::chrono::seconds{1'577'836'800}}),
            newYear2020);
}

TEST(DateTicksTest, LocalNowAddsTheOffsetInForceAtTheClocksUtcMoment) {
  // Stays empty until the lookup happens, so the comparison below also fails if the offset is
  // never asked for.
  std::optional<std::int64_t> askedAt;
  const auto offsetAt = [&askedAt](std::int64_t utc) {
    askedAt = utc;
    return 5 * hour + 30 * minute;
  };

  const auto now =
      DateTicks::LocalNow(std::chrono::system_clock::time_point{std::chrono::seconds{1'577'836'800}}, offsetAt);

  EXPECT_EQ(askedAt, newYear2020);
  EXPECT_EQ(now.ticks, newYear2020 + 5 * hour + 30 * minute);
  EXPECT_EQ(now.utcOffset, 5 * hour + 30 * minute);
}

TEST(DateTicksTest, EncodeMarksLocalAndKeepsUtcTicksAndDecodeRestoresTheLocalMoment) {
  struct Case {
    const char* name;
    std::int64_t local;
    std::int64_t offset;
    // The local ticks minus the offset, modulo 2^62. For 01:00 in year 1 at UTC+5:30 that is -4:30
    // hours, stored as 2^62 less 4:30 hours.
    std::int64_t expectedLowBits;
  };
  const std::vector<Case> cases{
      {"UTC+0", newYear2020, 0, newYear2020},
      {"UTC+5:30", newYear2020, 5 * hour + 30 * minute, newYear2020 - 5 * hour - 30 * minute},
      {"UTC-8", newYear2020, -8 * hour, newYear2020 + 8 * hour},
      // UTC lies before year 1: the tick count wraps below the 2^62 ceiling.
      {"UTC+5:30 at year 1", 1 * hour, 5 * hour + 30 * minute, ceiling - 4 * hour - 30 * minute},
      {"UTC-8 at year 1", 1 * hour, -8 * hour, 9 * hour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int64_t binary = DateTicks::Encode({c.local, c.offset});

    EXPECT_LT(binary, 0) << "expected bit 63 set";
    EXPECT_EQ(binary & utcBit, c.expectedLowBits & utcBit) << "expected bit 62 to belong to the tick count";
    // The ceiling less one has the low 62 bits set, so this compares the tick count without the
    // kind bits.
    EXPECT_EQ(binary & (ceiling - 1), c.expectedLowBits);
    EXPECT_EQ(DateTicks::Decode(binary, Fixed(c.offset)), c.local);
  }
}

TEST(DateTicksTest, DecodeTellsTheKindsApart) {
  struct Case {
    const char* name;
    std::int64_t binary;
    std::int64_t expected;
  };
  // A nonzero offset, so a plain count that was converted by mistake would show. The wrapped case
  // gives -1 - 8 = -9 hours. The limit is strict: a count exactly one day below the ceiling stays
  // positive.
  const std::int64_t offset = -8 * hour;
  const std::vector<Case> cases{
      {"plain tick count is taken as it is", 1, 1},
      {"plain large tick count", newYear2020, newYear2020},
      {"UTC kind is converted to local", utcBit | newYear2020, newYear2020 + offset},
      {"local kind", localBit | newYear2020, newYear2020 + offset},
      {"local kind within a day of the ceiling is negative", localBit | (ceiling - hour), -hour + offset},
      {"local kind exactly a day below the ceiling is not", localBit | (ceiling - DateTicks::ticksPerDay),
       ceiling - DateTicks::ticksPerDay + offset},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateTicks::Decode(c.binary, Fixed(offset)), c.expected) << c.name;
  }
}

TEST(DateTicksTest, DecodeAsksTheOffsetAtTheStoredUtcMoment) {
  std::vector<std::int64_t> askedAt;
  const auto offsetAt = [&askedAt](std::int64_t utc) {
    askedAt.push_back(utc);
    return std::int64_t{0};
  };

  // The lookup must see -1 hour, the moment after the wrap is undone, and not the huge raw count.
  DateTicks::Decode(localBit | (ceiling - hour), offsetAt);
  DateTicks::Decode(utcBit | newYear2020, offsetAt);
  DateTicks::Decode(newYear2020, offsetAt);

  EXPECT_EQ(askedAt, (std::vector<std::int64_t>{-hour, newYear2020}))
      << "expected lookups at the UTC moments and none for a plain count";
}

TEST(DateTicksLocalZoneTest, OffsetComesFromTheZoneAtThatMomentIncludingDaylightSaving) {
  // POSIX zone texts give what is added to local time to reach UTC, so "-5:30" lies east of
  // Greenwich and the offset here is positive.
  ScopedZone zone("IST-5:30");
  EXPECT_EQ(DateTicks::LocalOffsetAt(newYear2020), 5 * hour + 30 * minute);

  // Daylight time runs from the second Sunday in March to the first in November, so January and
  // July differ by an hour.
  zone.Use("PST8PDT,M3.2.0,M11.1.0");
  EXPECT_EQ(DateTicks::LocalOffsetAt(newYear2020), -8 * hour);
  EXPECT_EQ(DateTicks::LocalOffsetAt(midJuly2020), -7 * hour);
}

}  // namespace
