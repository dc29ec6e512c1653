#pragma once

#include <compare>
#include <cstdint>
#include <type_traits>

#include "engine/civil_date.h"

namespace plenvora {

inline constexpr std::uint32_t kSecondsPerDay = 86400;
inline constexpr std::int32_t kNanosPerSecond = 1'000'000'000;

// Seconds since midnight and a nanosecond fraction. A leap second read from definition text is
// held as second 59 with 1,000,000,000 added to the fraction.
struct TimeOfDay {
  std::uint32_t seconds;  // [0, 86399]
  std::uint32_t nanos;    // [0, 999999999]; up to 1999999999 for a leap second

  static constexpr TimeOfDay from_hms(std::uint32_t hour, std::uint32_t minute,
                                      std::uint32_t second, std::uint32_t nanos = 0) noexcept {
    return {hour * 3600 + minute * 60 + second, nanos};
  }

  // Whether the time lies within a leap second.
  constexpr bool in_leap_second() const noexcept {
    return nanos >= static_cast<std::uint32_t>(kNanosPerSecond);
  }

  friend constexpr auto operator<=>(const TimeOfDay&, const TimeOfDay&) = default;
};

// A naive date-time: ordered by date, then seconds, then fraction.
struct Instant {
  Date date;
  TimeOfDay time;

  friend constexpr auto operator<=>(const Instant&, const Instant&) = default;
};

// A date at a time of day.
constexpr Instant at(Date date, TimeOfDay time) noexcept { return {date, time}; }

// A signed span: whole seconds (the floor of the span) and a nanosecond part in
// [0, 999999999]. Its magnitude is at most 2^63 - 1 milliseconds.
struct Duration {
  std::int64_t seconds;
  std::int32_t nanos;  // [0, 999999999]

  static constexpr Duration zero() noexcept { return {0, 0}; }
  static constexpr Duration from_seconds(std::int64_t seconds) noexcept { return {seconds, 0}; }

  constexpr bool is_negative() const noexcept { return seconds < 0; }
  constexpr bool is_zero() const noexcept { return seconds == 0 && nanos == 0; }

  friend constexpr auto operator<=>(const Duration&, const Duration&) = default;
};

// The bounds of a Duration: 2^63 - 1 milliseconds either way.
inline constexpr Duration kMaxDuration{9'223'372'036'854'775, 807'000'000};
inline constexpr Duration kMinDuration{-9'223'372'036'854'776, 193'000'000};

static_assert(std::is_trivially_copyable_v<TimeOfDay>);
static_assert(std::is_trivially_copyable_v<Instant>);
static_assert(std::is_trivially_copyable_v<Duration>);

// Arithmetic. Results outside the date range or the duration bound are engine faults
// (EngineFault), never error records.
Instant operator+(const Instant& instant, const Duration& duration);
Instant operator-(const Instant& instant, const Duration& duration);
Duration operator-(const Instant& later, const Instant& earlier) noexcept;
Duration operator+(const Duration& a, const Duration& b);
Duration operator-(const Duration& a, const Duration& b);

// A duration from whole seconds and any nanoseconds, normalised; faults outside the bound.
Duration make_duration(std::int64_t seconds, std::int64_t nanos);

}  // namespace plenvora
