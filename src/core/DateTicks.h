#pragma once
// Moments counted in 100-ns ticks since 0001-01-01 00:00:00, and the 64-bit binary form a moment is
// stored in. The pure functions take the clock reading and the zone as arguments so tests can pin
// them; the overloads without them read the real clock and the local zone.
#include <chrono>
#include <cstdint>
#include <functional>

class DateTicks {
public:
  static constexpr std::int64_t ticksPerSecond = 10'000'000;
  static constexpr std::int64_t ticksPerDay = 86'400 * ticksPerSecond;
  // 1970-01-01 00:00:00, where the system clock counts from.
  static constexpr std::int64_t unixEpoch = 719'162 * ticksPerDay;

  // Offset of local time from UTC, in ticks, in force at a moment given in UTC ticks.
  using UtcOffsetAt = std::function<std::int64_t(std::int64_t utcTicks)>;

  // A local moment together with the offset it was made with, which turns it back into UTC without
  // guessing at ambiguous local times.
  struct LocalMoment {
    std::int64_t ticks;
    std::int64_t utcOffset;
  };

  static std::int64_t UtcTicks(std::chrono::system_clock::time_point moment);
  // The local zone's offset, as localtime_r reports it for that moment (daylight saving included).
  static std::int64_t LocalOffsetAt(std::int64_t utcTicks);
  static LocalMoment LocalNow(std::chrono::system_clock::time_point now, const UtcOffsetAt& utcOffsetAt);
  static LocalMoment LocalNow();

  // Bit 63 marks local time; bits 0..61 hold the moment in UTC ticks, modulo 2^62, so a UTC moment
  // just before year 1 (local midnight of year 1 east of Greenwich) lands just below the ceiling.
  static std::int64_t Encode(const LocalMoment& moment);
  // The local moment a binary form names. With bit 63 set the low 62 bits are UTC ticks, those within
  // a day of the ceiling counting as negative; with only bit 62 set they are UTC ticks as well; with
  // both clear they are a plain tick count, taken as local as it is.
  static std::int64_t Decode(std::int64_t binary, const UtcOffsetAt& utcOffsetAt);
};
