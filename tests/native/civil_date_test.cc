/*
 * Checks Date against its civil form: every supported day converts to year, month and day and
 * back, steps one day either way, and advances the weekday by one modulo 7. Fixed dates pin the
 * weekday numbering, and impossible or out-of-range civil dates are refused.
 */
#include "engine/civil_date.h"

#include <gtest/gtest.h>

namespace plenvora {
namespace {

// Every day of the supported range: the civil round trip, consecutive day numbers and weekdays.
TEST(CivilDate, WholeRangeRoundTrips) {
  Date date = *Date::from_civil(Date::kMinYear, 1, 1);
  EXPECT_EQ(date.days, Date::kMinDays);
  std::uint8_t weekday = date.weekday();
  for (;;) {
    const CivilDate civil = date.civil();
    ASSERT_EQ(Date::from_civil(civil.year, civil.month, civil.day)->days, date.days);
    ASSERT_EQ(date.weekday(), weekday);
    const std::optional<Date> next = date.next_day();
    // The loop ends only when next_day comes back empty, and the check after it requires that to
    // happen on December 31 of kMaxYear.
    if (!next) break;
    ASSERT_EQ(next->days, date.days + 1);
    ASSERT_EQ(next->previous_day()->days, date.days);
    date = *next;
    weekday = static_cast<std::uint8_t>((weekday + 1) % 7);
  }
  EXPECT_EQ(date.civil(), (CivilDate{Date::kMaxYear, 12, 31}));
  EXPECT_FALSE(Date{Date::kMinDays}.previous_day());
}

// Weekdays count from 0 on Sunday. 2024-01-07 was a Sunday, so the next day is 1 and the following
// Saturday is 6. Year 0 is the proleptic Gregorian year before year 1.
TEST(CivilDate, Weekdays) {
  const struct {
    int year, month, day;
    int weekday;
  } kCases[] = {{2024, 1, 7, 0}, {2024, 1, 8, 1}, {2024, 1, 13, 6}, {1970, 1, 1, 4}, {0, 1, 1, 6}};
  for (const auto& c : kCases) {
    EXPECT_EQ(Date::from_civil(c.year, c.month, c.day)->weekday(), c.weekday) << c.year;
  }
}

TEST(CivilDate, RejectsInvalidCivilDates) {
  EXPECT_FALSE(Date::from_civil(2023, 2, 29));
  EXPECT_TRUE(Date::from_civil(2024, 2, 29));
  EXPECT_FALSE(Date::from_civil(1900, 2, 29));
  EXPECT_FALSE(Date::from_civil(2024, 4, 31));
  EXPECT_FALSE(Date::from_civil(2024, 13, 1));
  EXPECT_FALSE(Date::from_civil(Date::kMaxYear + 1, 1, 1));
  EXPECT_FALSE(Date::from_civil(Date::kMinYear - 1, 12, 31));
}

}  // namespace
}  // namespace plenvora
