#pragma once

#include <cstdint>
#include <optional>

#include "engine/civil_date.h"
#include "engine/error.h"
#include "engine/time_values.h"

namespace plenvora::test_support {

// The week of Monday 2024-01-08 to Sunday 2024-01-14.
inline constexpr int kMonday = 8;
inline constexpr int kTuesday = 9;
inline constexpr int kWednesday = 10;

// 2024-01-day at hour:minute:second.
inline Instant jan(int day, std::uint32_t hour, std::uint32_t minute = 0,
                   std::uint32_t second = 0) {
  return at(*Date::from_civil(2024, 1, day), TimeOfDay::from_hms(hour, minute, second));
}

inline Duration hours(std::int64_t n) { return Duration::from_seconds(n * 3600); }
inline Duration days(std::int64_t n) { return Duration::from_seconds(n * 86400); }

// The error of a failed result; nothing on success.
template <class T>
std::optional<Error> error_of(const Result<T>& result) {
  if (result.ok()) return std::nullopt;
  return result.error();
}

}  // namespace plenvora::test_support
