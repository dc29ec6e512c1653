/*
 * Converts between day numbers counted from 1970-01-01 and proleptic Gregorian year, month and
 * day, and wraps the day number in Date, whose factory rejects invalid or out-of-range dates and
 * whose stepping returns nothing past either bound. The conversions count years from March so that
 * the leap day falls last, and the static_asserts pin the epoch and the weekday mapping.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace plenvora {

// Days since 1970-01-01 of a proleptic Gregorian date (Hinnant's algorithm). Preconditions:
// month in [1, 12], day valid for the month.
constexpr std::int64_t days_from_civil(std::int64_t year, unsigned month, unsigned day) noexcept {
  // January and February count as the last months of the previous year, so the leap day ends the
  // shifted year.
  year -= month <= 2;
  // Floor division for negative years: year -1 gives era -1, not 0.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(year - era * 400);                   // [0, 399]
  // Days from 1 March: the 153/5 step yields month starts 0, 31, 61, and so on; April 1 gives (153
  // + 2) / 5 = 31.
  const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;  // [0, 365]
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                     // [0, 146096]
  // Each 400-year era has 146097 days; the constant offset puts 1970-01-01 at 0, as the
  // static_assert below checks.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct CivilDate {
  std::int32_t year;  // [-262143, 262142]
  std::uint8_t month;  // [1, 12]
  std::uint8_t day;    // [1, 31]

  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

constexpr CivilDate civil_from_days(std::int64_t days) noexcept {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);             // [0, 146096]
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);  // [0, 365]
  const unsigned mp = (5 * doy + 2) / 153;                       // [0, 11]
  const unsigned day = doy - (153 * mp + 2) / 5 + 1;             // [1, 31]
  const unsigned month = mp < 10 ? mp + 3 : mp - 9;              // [1, 12]
  // Months 1 and 2 belong to the next year of the March-based count, so the year is moved forward
  // for them.
  return {static_cast<std::int32_t>(year + (month <= 2)), static_cast<std::uint8_t>(month),
          static_cast<std::uint8_t>(day)};
}

constexpr bool is_leap_year(std::int64_t year) noexcept {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr unsigned last_day_of_month(std::int64_t year, unsigned month) noexcept {
  constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month indexes the table directly, so callers must keep it in [1, 12].
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

static_assert(days_from_civil(1970, 1, 1) == 0);
static_assert(civil_from_days(0) == CivilDate{1970, 1, 1});

// A proleptic Gregorian date from 1 January -262143 to 31 December 262142, held as its day
// number. Ordered by calendar position.
struct Date {
  static constexpr std::int32_t kMinYear = -262143;
  static constexpr std::int32_t kMaxYear = 262142;
  static constexpr std::int32_t kMinDays = static_cast<std::int32_t>(days_from_civil(kMinYear, 1, 1));
  static constexpr std::int32_t kMaxDays =
      static_cast<std::int32_t>(days_from_civil(kMaxYear, 12, 31));

  std::int32_t days;  // [kMinDays, kMaxDays], days since 1970-01-01

  // The date of a civil year, month and day, or nothing when they name no date in the range.
  static constexpr std::optional<Date> from_civil(std::int64_t year, std::int64_t month,
                                                  std::int64_t day) noexcept {
    // Short-circuiting checks the month before last_day_of_month is called, so the table index
    // stays valid.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 ||
        day > last_day_of_month(year, static_cast<unsigned>(month))) {
      return std::nullopt;
    }
    return Date{static_cast<std::int32_t>(
        days_from_civil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)))};
  }

  constexpr CivilDate civil() const noexcept { return civil_from_days(days); }

  constexpr std::optional<Date> next_day() const noexcept {
    if (days >= kMaxDays) return std::nullopt;
    return Date{days + 1};
  }
  constexpr std::optional<Date> previous_day() const noexcept {
    if (days <= kMinDays) return std::nullopt;
    return Date{days - 1};
  }

  // Sunday = 0, Monday = 1, ..., Saturday = 6 (1970-01-01 was a Thursday).
  constexpr std::uint8_t weekday() const noexcept {
    // days % 7 is negative before 1970, so adding 11 lifts it positive and adds Thursday's 4; days
    // = -1 gives 10 % 7 = 3, a Wednesday.
    return static_cast<std::uint8_t>(((days % 7) + 11) % 7);
  }

  friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

static_assert(std::is_trivially_copyable_v<Date>);
static_assert(Date{0}.weekday() == 4);
static_assert(Date::from_civil(2024, 1, 7)->weekday() == 0);

}  // namespace plenvora
