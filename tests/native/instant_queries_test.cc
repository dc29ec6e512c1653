#include "engine/instant_queries.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "engine_fixtures.h"

namespace plenvora {
namespace {

using Kind = PlenvoraWindowKind;

template <class T>
T value_of(Result<T> result) {
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return std::move(result).value();
}

TEST(InstantQueries, EveryQueryRefusesARadiusThatIsNotPositive) {
  const PlenvoraCalendar calendar = office_calendar();
  const Instant t = day_at(3, 13);
  const std::function<std::optional<Error>(Duration)> kQueries[] = {
      [&](Duration r) { return error_of(search_range_around(t, r)); },
      [&](Duration r) {
        return error_of(find_current_window(calendar, t, r, WantedState::kUnavailable));
      },
      [&](Duration r) { return error_of(find_next_transition(calendar, t, r)); },
      [&](Duration r) { return error_of(find_previous_transition(calendar, t, r)); },
      [&](Duration r) { return error_of(find_nearest_transition(calendar, t, r)); },
      [&](Duration r) { return error_of(collect_windows_at(calendar, t, r)); },
      [&](Duration r) { return error_of(analyze_calendar_instant(calendar, t, r)); },
  };
  for (std::size_t i = 0; i < std::size(kQueries); ++i) {
    for (const Duration bad :
         {Duration::zero(), Duration::from_seconds(-1), Duration{-1, 999'999'999}}) {
      const std::optional<Error> error = kQueries[i](bad);
      ASSERT_TRUE(error) << "query " << i;
      EXPECT_EQ(error->kind, ErrorKind::kValueError);
      EXPECT_EQ(error->message, "Search radius must be positive.");
    }
    EXPECT_FALSE(kQueries[i](Duration{0, 1000})) << "query " << i;
  }
}

TEST(InstantQueries, SearchRangeDefaultsToSevenDaysEachSide) {
  const Instant t = day_at(3, 13);
  EXPECT_EQ(value_of(search_range_around(t)), (TimeWindow{t - days(7), t + days(7)}));
  EXPECT_EQ(value_of(search_range_around(t, hours(1))), (TimeWindow{day_at(3, 12), day_at(3, 14)}));
}

TEST(InstantQueries, WindowsAndTransitionsOfAWorkingWeek) {
  const PlenvoraCalendar calendar = office_calendar();
  const std::optional<TimeWindow> kNone;
  const struct {
    Instant t;
    std::optional<Instant> previous, next, nearest;
    std::optional<TimeWindow> open, unavailable;
  } kCases[] = {
      {day_at(3, 9), day_at(2, 17), day_at(3, 17), day_at(3, 9),
       TimeWindow{day_at(3, 9), day_at(3, 17)}, kNone},
      {day_at(3, 13), day_at(3, 9), day_at(3, 17), day_at(3, 9),
       TimeWindow{day_at(3, 9), day_at(3, 17)}, kNone},
      {day_at(3, 13, 0, 1), day_at(3, 9), day_at(3, 17), day_at(3, 17),
       TimeWindow{day_at(3, 9), day_at(3, 17)}, kNone},
      {day_at(3, 17), day_at(3, 9), day_at(4, 9), day_at(3, 17), kNone,
       TimeWindow{day_at(3, 17), day_at(4, 9)}},
      {day_at(3, 12, 59, 59), day_at(3, 9), day_at(3, 17), day_at(3, 9),
       TimeWindow{day_at(3, 9), day_at(3, 17)}, kNone},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(value_of(find_previous_transition(calendar, c.t)), c.previous) << c.t;
    EXPECT_EQ(value_of(find_next_transition(calendar, c.t)), c.next) << c.t;
    EXPECT_EQ(value_of(find_nearest_transition(calendar, c.t)), c.nearest) << c.t;
    EXPECT_EQ(value_of(find_current_window(calendar, c.t, std::nullopt, WantedState::kAvailable)),
              c.open)
        << c.t;
    EXPECT_EQ(value_of(find_current_window(calendar, c.t, std::nullopt, WantedState::kUnavailable)),
              c.unavailable)
        << c.t;
  }
}

TEST(InstantQueries, CalendarThatNeverOpens) {
  const PlenvoraCalendar calendar;
  const Instant t = day_at(3, 13);
  const TimeWindow range{t - days(7), t + days(7)};
  EXPECT_EQ(value_of(find_current_window(calendar, t, std::nullopt, WantedState::kUnavailable)),
            range);
  EXPECT_EQ(value_of(find_current_window(calendar, t, std::nullopt, WantedState::kAvailable)),
            std::nullopt);
  EXPECT_EQ(value_of(find_previous_transition(calendar, t)), std::nullopt);
  EXPECT_EQ(value_of(find_next_transition(calendar, t)), std::nullopt);
  EXPECT_EQ(value_of(find_nearest_transition(calendar, t)), std::nullopt);
  EXPECT_EQ(value_of(collect_windows_at(calendar, t)),
            (std::vector<PlenvoraWindowMatch>{{Kind::kUnavailable, range, 0}}));
}

TEST(InstantQueries, CurrentWindowIsOneSegmentCutAtTheSearchRange) {
  PlenvoraCalendar steps;
  ASSERT_TRUE(insert_open_window(steps, day_at(1, 9), day_at(1, 13)).ok());
  ASSERT_TRUE(insert_capacity_override(steps, day_at(1, 9), day_at(1, 11), 2).ok());
  ASSERT_TRUE(insert_capacity_override(steps, day_at(1, 11), day_at(1, 13), 3).ok());
  EXPECT_EQ(
      value_of(find_current_window(steps, day_at(1, 10), std::nullopt, WantedState::kAvailable)),
      (TimeWindow{day_at(1, 9), day_at(1, 11)}));
  EXPECT_EQ(value_of(find_next_transition(steps, day_at(1, 10))), day_at(1, 11));

  PlenvoraCalendar month;
  const Instant t = day_at(8, 12);
  ASSERT_TRUE(insert_open_window(month, t - days(15), t + days(15)).ok());
  EXPECT_EQ(value_of(find_current_window(month, t, days(1), WantedState::kAvailable)),
            (TimeWindow{t - days(1), t + days(1)}));
  EXPECT_EQ(value_of(find_previous_transition(month, t, days(1))), std::nullopt);
  EXPECT_EQ(value_of(find_next_transition(month, t, days(1))), std::nullopt);
  EXPECT_EQ(value_of(find_nearest_transition(month, t, days(1))), std::nullopt);
}

TEST(InstantQueries, RuleMatchesIncludeOvernightRulesOfTheDayBefore) {
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_open_rule(calendar, 1, hm(22), hm(6)).ok());  // Monday night
  ASSERT_TRUE(insert_open_rule(calendar, 2, hm(0), hm(2)).ok());   // Tuesday early
  const TimeWindow monday_night{day_at(1, 22), day_at(2, 6)};
  const TimeWindow tuesday_early{day_at(2, 0), day_at(2, 2)};
  const struct {
    Instant t;
    std::vector<PlenvoraWindowMatch> matches;
  } kCases[] = {
      {day_at(2, 1),
       {{Kind::kOpenRule, monday_night, std::nullopt},
        {Kind::kOpenRule, tuesday_early, std::nullopt}}},
      {day_at(1, 23), {{Kind::kOpenRule, monday_night, std::nullopt}}},
      {day_at(2, 6), {}},
      {day_at(1, 21), {}},
  };
  for (const auto& c : kCases) {
    std::vector<PlenvoraWindowMatch> matches;
    collect_rule_matches(calendar.open_rules, Kind::kOpenRule, c.t, matches);
    EXPECT_EQ(matches, c.matches) << c.t;
  }
}

// Every kind of item over one instant, entries of mixed kinds: the list order, the entries'
// mapping in entry order, the capacities, and nothing for an entry of an unknown kind.
TEST(InstantQueries, MatchesFollowTheItemListsInOrder) {
  const Instant t = day_at(1, 12);
  const TimeWindow day{day_at(1, 0), day_at(2, 0)};
  const TimeWindow noon{day_at(1, 11), day_at(1, 13)};
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_capacity_override(calendar, noon.start, noon.end, 4).ok());
  ASSERT_TRUE(upsert_entry(calendar, "cap", kEntryCapacity, noon.start, noon.end, 5).ok());
  ASSERT_TRUE(upsert_entry(calendar, "odd", 7, day.start, day.end, 9).ok());
  ASSERT_TRUE(upsert_entry(calendar, "open", kEntryOpen, day.start, day.end, 0).ok());
  ASSERT_TRUE(upsert_entry(calendar, "shut", kEntryClosed, noon.start, noon.end, 0).ok());
  ASSERT_TRUE(insert_closed_window(calendar, noon.start, noon.end).ok());
  ASSERT_TRUE(insert_open_window(calendar, day.start, day.end).ok());
  ASSERT_TRUE(insert_open_window(calendar, day_at(1, 13), day_at(1, 14)).ok());
  ASSERT_TRUE(insert_break_rule(calendar, 1, hm(11), hm(13)).ok());
  ASSERT_TRUE(insert_open_rule(calendar, 1, hm(9), hm(17)).ok());
  const std::vector<PlenvoraWindowMatch> expected = {
      {Kind::kUnavailable, {day_at(1, 11), day_at(1, 13)}, 0},
      {Kind::kOpenRule, {day_at(1, 9), day_at(1, 17)}, std::nullopt},
      {Kind::kBreakRule, noon, std::nullopt},
      {Kind::kOpenWindow, day, std::nullopt},
      {Kind::kClosedWindow, noon, 0},
      {Kind::kCapacityOverride, noon, 5},
      {Kind::kOpenWindow, day, std::nullopt},
      {Kind::kClosedWindow, noon, std::nullopt},
      {Kind::kCapacityOverride, noon, 4},
  };
  EXPECT_EQ(value_of(collect_windows_at(calendar, t)), expected);
}

TEST(InstantQueries, CompositeReportsItsComponentsInOrder) {
  PlenvoraCalendar first;
  ASSERT_TRUE(insert_open_window(first, day_at(1, 8), day_at(1, 18)).ok());
  PlenvoraCalendar second = office_calendar();
  ASSERT_TRUE(insert_capacity_override(second, day_at(1, 0), day_at(2, 0), 3).ok());
  const PlenvoraCalendar composite = compose({first, second});
  EXPECT_EQ(value_of(collect_windows_at(composite, day_at(1, 12))),
            (std::vector<PlenvoraWindowMatch>{
                {Kind::kAvailable, {day_at(1, 9), day_at(1, 17)}, 1},
                {Kind::kOpenWindow, {day_at(1, 8), day_at(1, 18)}, std::nullopt},
                {Kind::kOpenRule, {day_at(1, 9), day_at(1, 17)}, std::nullopt},
                {Kind::kCapacityOverride, {day_at(1, 0), day_at(2, 0)}, 3},
            }));
}

TEST(InstantQueries, DeeplyNestedCompositeMatchesWithoutRecursion) {
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_open_window(calendar, day_at(1, 8), day_at(1, 18)).ok());
  for (int depth = 0; depth < 200'000; ++depth) {
    PlenvoraCalendar outer;
    outer.components.push_back(std::move(calendar));
    calendar = std::move(outer);
  }
  std::vector<PlenvoraWindowMatch> matches;
  collect_matches_at(calendar, day_at(1, 12), matches);
  EXPECT_EQ(matches, (std::vector<PlenvoraWindowMatch>{
                         {Kind::kOpenWindow, {day_at(1, 8), day_at(1, 18)}, std::nullopt}}));
}

TEST(InstantQueries, AnalysisCombinesTheQueries) {
  const PlenvoraCalendar calendar = office_calendar();
  const TimeWindow wednesday{day_at(3, 9), day_at(3, 17)};
  const TimeWindow evening{day_at(3, 17), day_at(4, 9)};
  const PlenvoraInstantAnalysis kCases[] = {
      {day_at(3, 13),
       1,
       wednesday,
       day_at(3, 9),
       day_at(3, 17),
       {{Kind::kAvailable, wednesday, 1}, {Kind::kOpenRule, wednesday, std::nullopt}}},
      {day_at(3, 20), 0, evening, day_at(3, 17), day_at(4, 9), {{Kind::kUnavailable, evening, 0}}},
  };
  for (const PlenvoraInstantAnalysis& expected : kCases) {
    EXPECT_EQ(value_of(analyze_calendar_instant(calendar, expected.instant)), expected);
  }
}

}  // namespace
}  // namespace plenvora
