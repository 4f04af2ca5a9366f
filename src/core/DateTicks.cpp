/*
 * Converts clock readings to ticks and packs local moments into 64 bits. Encode stores the UTC
 * ticks without the offset, so Decode asks `utcOffsetAt` for it again.
 */
#include "core/DateTicks.h"

#include <ctime>

namespace {

using DateTickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTicks::ticksPerSecond>>;

constexpr std::uint64_t localKind = std::uint64_t{1} << 63;
constexpr std::uint64_t utcKind = std::uint64_t{1} << 62;
constexpr std::uint64_t ticksMask = utcKind - 1;
constexpr std::int64_t ticksCeiling = std::int64_t{1} << 62;

}  // namespace

// floor rounds toward the earlier tick, also for moments before 1970, where a plain cast would
// round toward the later one.
std::int64_t DateTicks::UtcTicks(std::chrono::system_clock::time_point moment) {
  return std::chrono::floor<DateTickDuration>(moment.time_since_epoch()).count() + unixEpoch;
}

std::int64_t DateTicks::LocalOffsetAt(std::int64_t utcTicks) {
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(DateTickDuration(utcTicks - unixEpoch)).count();
  std::tm local{};
  // A moment the C library cannot convert counts as having no offset.
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * ticksPerSecond;
}

DateTicks::LocalMoment DateTicks::LocalNow(std::chrono::system_clock::time_point now, const UtcOffsetAt& utcOffsetAt) {
  const std::int64_t utc = UtcTicks(now);
  const std::int64_t offset = utcOffsetAt(utc);
  return {utc + offset, offset};
}

DateTicks::LocalMoment DateTicks::LocalNow() { return LocalNow(std::chrono::system_clock::now(), &LocalOffsetAt); }

std::int64_t DateTicks::Encode(const LocalMoment& moment) {
  // Masking the two's-complement value is the wrap modulo 2^62.
  const auto utc = static_cast<std::uint64_t>(moment.ticks - moment.utcOffset);
  return static_cast<std::int64_t>((utc & ticksMask) | localKind);
}

std::int64_t DateTicks::Decode(std::int64_t binary, const UtcOffsetAt& utcOffsetAt) {
  const auto bits = static_cast<std::uint64_t>(binary);
  std::int64_t ticks = static_cast<std::int64_t>(bits & ticksMask);
  if ((bits & localKind) != 0) {
    // One tick before year 1 is -1, stored as 2^62 - 1; that lies within a day of the ceiling, so
    // subtracting 2^62 restores -1.
    if (ticks > ticksCeiling - ticksPerDay) ticks -= ticksCeiling;
  } else if ((bits & utcKind) == 0) {
    return ticks;
  }
  return ticks + utcOffsetAt(ticks);
}
