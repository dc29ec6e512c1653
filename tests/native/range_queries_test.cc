/*
 * Checks the range queries on calendars: the argument errors they report, the merging of capacity
 * windows at a minimum, working time and unavailable windows on hand-built calendars, and a
 * randomised comparison of collect_capacity_windows with the capacity timeline. Each successful
 * query is read through value(), so those cases expect no error. The fixtures and the calendar
 * generator come from the included test headers.
 */
#include "engine/range_queries.h"

#include <gtest/gtest.h>

#include "engine/capacity.h"
#include "engine_fixtures.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

using Windows = std::vector<TimeWindow>;

TEST(RangeQueries, ArgumentChecks) {
  const PlenvoraCalendar c = office_calendar();
  const Instant a = day_at(1, 10);
  const Instant b = day_at(1, 9);
  constexpr auto kValue = ErrorKind::kValueError;
  // Here a is later than b, so the range is reversed and the capacity is invalid as well; the
  // expected message shows that the capacity is checked before the order of the range.
  expect_error(collect_capacity_windows(c, a, b, 0), kValue, "Required capacity must be positive.");
  expect_error(collect_capacity_windows(c, b, a, -1), kValue,
               "Required capacity must be positive.");
  // With a positive capacity, the reversed range is what fails.
  expect_error(collect_capacity_windows(c, a, b, 1), kValue,
               "End must be greater than or equal to start.");
  expect_error(sum_working_duration(c, a, b), kValue,
               "End must be greater than or equal to start.");
  expect_error(collect_unavailable_windows(c, a, b), kValue,
               "End must be greater than or equal to start.");
}

TEST(CollectCapacityWindows, NeighboursThatReachTheMinimumMerge) {
  PlenvoraCalendar c;
  c.open_windows.push_back({day_at(1, 9), day_at(1, 13)});
  // Capacity 2 and then 3 on touching halves of the open window: a minimum of 1 or 2 keeps both
  // halves and merges them into 9 to 13, a minimum of 3 keeps only 11 to 13, and a minimum of 4
  // keeps nothing.
  c.capacity_windows.push_back({{day_at(1, 9), day_at(1, 11)}, 2});
  c.capacity_windows.push_back({{day_at(1, 11), day_at(1, 13)}, 3});
  const struct {
    std::int32_t minimum;
    Windows expected;
  } kCases[] = {
      {1, {{day_at(1, 9), day_at(1, 13)}}},
      {2, {{day_at(1, 9), day_at(1, 13)}}},
      {3, {{day_at(1, 11), day_at(1, 13)}}},
      {4, {}},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(collect_capacity_windows(c, day_at(1, 0), day_at(2, 0), k.minimum).value(),
              k.expected)
        << k.minimum;
  }
}

TEST(RangeQueries, WorkingAndUnavailableTime) {
  PlenvoraCalendar idle = office_calendar();
  idle.default_capacity = 0;
  PlenvoraCalendar zero_override = office_calendar();
  zero_override.capacity_windows.push_back({{day_at(1, 12), day_at(1, 13)}, 0});
  const PlenvoraCalendar office = office_calendar();
  const struct {
    const char* name;
    // This is a reference, so the calendars declared above must outlive the case table.
    const PlenvoraCalendar& calendar;
    TimeWindow range;
    // The expectations treat office_calendar as open from 9 to 17 each day. For example, several
    // days from day 1 at 12 to day 3 at 10 gives 5 + 8 + 1 = 14 hours, and the override of 0 takes
    // one hour from the 8.
    std::int64_t working_seconds;
    Windows unavailable;
  } kCases[] = {
      {"one working day",
       office,
       {day_at(1, 0), day_at(2, 0)},
       8 * 3600,
       {{day_at(1, 0), day_at(1, 9)}, {day_at(1, 17), day_at(2, 0)}}},
      {"wholly in open time", office, {day_at(1, 10), day_at(1, 12)}, 2 * 3600, {}},
      {"wholly in closed time",
       office,
       {day_at(1, 18), day_at(2, 8)},
       0,
       {{day_at(1, 18), day_at(2, 8)}}},
      {"open with default capacity 0",
       idle,
       {day_at(1, 8), day_at(1, 18)},
       0,
       {{day_at(1, 8), day_at(1, 18)}}},
      {"an override of 0 inside open time",
       zero_override,
       {day_at(1, 8), day_at(1, 18)},
       7 * 3600,
       {{day_at(1, 8), day_at(1, 9)},
        {day_at(1, 12), day_at(1, 13)},
        {day_at(1, 17), day_at(1, 18)}}},
      {"several days",
       office,
       {day_at(1, 12), day_at(3, 10)},
       14 * 3600,
       {{day_at(1, 17), day_at(2, 9)}, {day_at(2, 17), day_at(3, 9)}}},
      {"empty range", office, {day_at(1, 10), day_at(1, 10)}, 0, {}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(sum_working_duration(c.calendar, c.range.start, c.range.end).value(),
              Duration::from_seconds(c.working_seconds))
        << c.name;
    EXPECT_EQ(collect_unavailable_windows(c.calendar, c.range.start, c.range.end).value(),
              c.unavailable)
        << c.name;
  }
  // An empty range is accepted by the capacity query too, and it yields no windows rather than an
  // error.
  EXPECT_TRUE(collect_capacity_windows(office, day_at(1, 10), day_at(1, 10), 1).value().empty());
}

// The windows at a minimum capacity are those of the capacity timeline that reach it, merged;
// half of the calendars lose their capacity items, which makes every open window take the
// default capacity.
TEST(CollectCapacityWindows, AgreesWithTheCapacityTimeline) {
  // A fixed seed keeps every round reproducible, and a failing round is printed with the
  // assertion.
  CalendarGenerator gen(26);
  for (int round = 0; round < 3000; ++round) {
    PlenvoraCalendar calendar = gen.calendar();
    // Only simple calendars are stripped; a composite keeps the capacity items of its components.
    if (gen.below(2) == 0 && !calendar.is_composite()) {
      calendar.capacity_windows.clear();
      calendar.entries.erase_if([](const PlenvoraEntry& e) { return e.kind == kEntryCapacity; });
    }
    const TimeWindow range = gen.range();
    const std::int32_t minimum = 1 + gen.below(3);
    std::vector<TimeWindow> expected;
    const std::vector<PlenvoraStateWindow> segments =
        build_capacity_timeline(calendar, range.start, range.end).value();
    for (const PlenvoraStateWindow& s : segments) {
      // normalize_windows below merges touching segments that reach the minimum, which is the form
      // the query returns.
      if (s.capacity >= minimum) expected.push_back(s.window);
    }
    ASSERT_EQ(collect_capacity_windows(calendar, range.start, range.end, minimum).value(),
              normalize_windows(expected))
        << round;
  }
}

}  // namespace
}  // namespace plenvora
