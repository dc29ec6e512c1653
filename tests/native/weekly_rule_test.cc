/*
 * Checks weekly open rules: which instants a rule holds, including the morning after its day for
 * an overnight rule whose end comes before its start. It also checks the window a rule gives when
 * placed on any date, and which fault the rule checker reports first.
 */
#include <gtest/gtest.h>

#include "engine/calendar.h"
#include "engine_fixtures.h"

namespace plenvora {
namespace {

// Day 0 of the fixtures is a Sunday, so day 5 is a Friday and day 6 a Saturday.
TEST(WeeklyRule, HoldsOwnDayAndOvernightMorning) {
  const PlenvoraWeeklyRule kMonday{1, hm(9), hm(17)};
  // An end before the start makes the rule run from 22:00 on its day to 6:00, exclusive, on the
  // next day, so Saturday's night reaches day 7, not back to day 0.
  const PlenvoraWeeklyRule kFridayNight{5, hm(22), hm(6)};
  const PlenvoraWeeklyRule kSaturdayNight{6, hm(22), hm(6)};
  const struct {
    PlenvoraWeeklyRule rule;
    Instant instant;
    bool holds;
  } kCases[] = {
      {kMonday, day_at(1, 9), true},
      {kMonday, day_at(1, 16, 59, 59, 999'999'999), true},
      {kMonday, day_at(1, 17), false},
      {kMonday, day_at(2, 10), false},
      {kFridayNight, day_at(5, 23), true},
      {kFridayNight, day_at(6, 5), true},
      {kFridayNight, day_at(5, 5), false},
      {kFridayNight, day_at(6, 6), false},
      {kSaturdayNight, day_at(7, 5), true},
      {kSaturdayNight, day_at(6, 5), false},
      {kSaturdayNight, day_at(0, 6), false},
  };
  for (const auto& c : kCases) EXPECT_EQ(rule_holds(c.rule, c.instant), c.holds) << c.instant;
}

TEST(WeeklyRule, WindowOnAnyDate) {
  const PlenvoraWeeklyRule kFridayNight{5, hm(22), hm(6)};
  EXPECT_EQ(rule_window_on(kFridayNight, day_at(2, 0).date),
            (TimeWindow{day_at(2, 22), day_at(3, 6)}));
  EXPECT_EQ(rule_window_on({5, hm(9), hm(17)}, day_at(2, 0).date),
            (TimeWindow{day_at(2, 9), day_at(2, 17)}));
  // The last representable date has no next day, so the overnight window's end stays on that same
  // date, before its start.
  const Date last{Date::kMaxDays};
  EXPECT_EQ(rule_window_on(kFridayNight, last), (TimeWindow{at(last, hm(22)), at(last, hm(6))}));
}

TEST(WeeklyRule, ChecksDayBeforeTimes) {
  EXPECT_TRUE(check_weekly_rule(6, hm(22), hm(6)).ok());
  // Both the day and the equal times are wrong here; only the day error comes back, so the day is
  // checked first.
  EXPECT_EQ(check_weekly_rule(7, hm(8), hm(8)).error().message,
            "Day must be in DayOfWeek range 0..6.");
  EXPECT_EQ(check_weekly_rule(0, hm(8), hm(8)).error().message,
            "Start and end cannot be the same time.");
}

}  // namespace
}  // namespace plenvora
