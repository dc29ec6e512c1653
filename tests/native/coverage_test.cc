/*
 * Tests covers_without_gap on hand-built window lists within one day. It also tests
 * capacity_covers on an office calendar whose Monday morning has capacity 2, including its errors
 * for a non-positive minimum and for an end before the start.
 */
#include "engine/coverage.h"

#include <gtest/gtest.h>

#include "engine_fixtures.h"

#include <initializer_list>
#include <utility>

namespace plenvora {
namespace {

// Every hour falls on 2024-03-04, a Monday, so the case tables can give windows as pairs of hours.
Instant hour(int h) { return at(*Date::from_civil(2024, 3, 4), TimeOfDay::from_hms(h, 0, 0)); }

std::vector<TimeWindow> windows(std::initializer_list<std::pair<int, int>> hours) {
  std::vector<TimeWindow> out;
  for (const auto& [start, end] : hours) out.push_back({hour(start), hour(end)});
  return out;
}

// Windows that end before the target start are passed over. The target counts as covered once
// consecutive windows reach its end without a hole, so a later window does not matter, as the last
// case shows.
TEST(Coverage, WalksTheWindowsFromTheTargetStart) {
  const struct {
    const char* name;
    std::vector<TimeWindow> windows;
    int start, end;
    bool covered;
  } kCases[] = {
      {"no windows", {}, 9, 17, false},
      {"exact fit", windows({{9, 17}}), 9, 17, true},
      {"wider window", windows({{8, 18}}), 9, 17, true},
      {"starts late", windows({{10, 17}}), 9, 17, false},
      {"ends early", windows({{9, 16}}), 9, 17, false},
      {"gap in the middle", windows({{9, 12}, {13, 17}}), 9, 17, false},
      {"window before the target, then cover", windows({{1, 2}, {9, 17}}), 9, 17, true},
      {"window before the target, then gap", windows({{1, 2}, {10, 17}}), 9, 17, false},
      {"covered before the last window", windows({{9, 17}, {20, 21}}), 9, 12, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(covers_without_gap(c.windows, {hour(c.start), hour(c.end)}), c.covered) << c.name;
  }
}

// Monday 09:00 to 17:00 with capacity 2 until 13:00.
PlenvoraCalendar split_capacity() {
  PlenvoraCalendar calendar = office_calendar();
  (void)insert_capacity_override(calendar, day_at(1, 9), day_at(1, 13), 2);
  return calendar;
}

// Capacity 2 holds only from 09:00 to 13:00, so 9-13 passes at minimum 2 and 9-17 does not. 8-12
// and 16-18 reach outside opening hours. The empty ranges 12-12 and 20-20 count as covered at any
// minimum, even outside opening hours.
TEST(Coverage, CapacityCoversTheRangeAtTheMinimum) {
  const struct {
    int start, end;
    std::int32_t minimum;
    bool covered;
  } kCases[] = {
      {9, 17, 1, true}, {9, 17, 2, false}, {9, 13, 2, true},  {8, 12, 1, false},
      {16, 18, 1, false}, {12, 12, 5, true}, {20, 20, 1, true},
  };
  const PlenvoraCalendar calendar = split_capacity();
  for (const auto& c : kCases) {
    const Result<bool> covered =
        capacity_covers(calendar, day_at(1, c.start), day_at(1, c.end), c.minimum);
    ASSERT_TRUE(covered.ok());
    EXPECT_EQ(covered.value(), c.covered) << c.start << '-' << c.end << " >= " << c.minimum;
  }
}

// The minimum is checked before the order of the ends. From 10 to 9, minimum 0 reports the
// capacity and minimum 1 reports the inverted range.
TEST(Coverage, RefusesTheMinimumBeforeTheRange) {
  const PlenvoraCalendar calendar = office_calendar();
  expect_error(capacity_covers(calendar, day_at(1, 10), day_at(1, 9), 0), ErrorKind::kValueError,
               "Required capacity must be positive.");
  expect_error(capacity_covers(calendar, day_at(1, 10), day_at(1, 9), 1), ErrorKind::kValueError,
               "End must be greater than or equal to start.");
  expect_error(capacity_covers(calendar, day_at(1, 9), day_at(1, 9), -1), ErrorKind::kValueError,
               "Required capacity must be positive.");
}

}  // namespace
}  // namespace plenvora
