#include "engine/instant_queries.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "engine_test_support.h"

namespace plenvora {
namespace {

using test_support::days;
using test_support::error_of;
using test_support::hours;
using test_support::jan;
using test_support::kMonday;
using test_support::kTuesday;
using test_support::kWednesday;
using Kind = PlenvoraWindowKind;

constexpr TimeOfDay hm(std::uint32_t hour, std::uint32_t minute = 0) {
  return TimeOfDay::from_hms(hour, minute, 0);
}

PlenvoraCalendar weekdays_nine_to_five() {
  PlenvoraCalendar calendar;
  for (std::uint8_t day = 1; day <= 5; ++day) {
    EXPECT_TRUE(insert_open_rule(calendar, day, hm(9), hm(17)).ok());
  }
  return calendar;
}

template <class T>
T value_of(Result<T> result) {
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return std::move(result).value();
}

TEST(InstantQueries, EveryQueryRefusesARadiusThatIsNotPositive) {
  const PlenvoraCalendar calendar = weekdays_nine_to_five();
  const Instant t = jan(kWednesday, 13);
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
  const Instant t = jan(kWednesday, 13);
  EXPECT_EQ(value_of(search_range_around(t)), (TimeWindow{t - days(7), t + days(7)}));
  EXPECT_EQ(value_of(search_range_around(t, hours(1))),
            (TimeWindow{jan(kWednesday, 12), jan(kWednesday, 14)}));
}

TEST(InstantQueries, WindowsAndTransitionsOfAWorkingWeek) {
  const PlenvoraCalendar calendar = weekdays_nine_to_five();
  const std::optional<TimeWindow> kNone;
  const struct {
    Instant t;
    std::optional<Instant> previous, next, nearest;
    std::optional<TimeWindow> open, unavailable;
  } kCases[] = {
      {jan(kWednesday, 9), jan(kTuesday, 17), jan(kWednesday, 17), jan(kWednesday, 9),
       TimeWindow{jan(kWednesday, 9), jan(kWednesday, 17)}, kNone},
      {jan(kWednesday, 13), jan(kWednesday, 9), jan(kWednesday, 17), jan(kWednesday, 9),
       TimeWindow{jan(kWednesday, 9), jan(kWednesday, 17)}, kNone},
      {jan(kWednesday, 13, 0, 1), jan(kWednesday, 9), jan(kWednesday, 17), jan(kWednesday, 17),
       TimeWindow{jan(kWednesday, 9), jan(kWednesday, 17)}, kNone},
      {jan(kWednesday, 17), jan(kWednesday, 9), jan(kWednesday + 1, 9), jan(kWednesday, 17), kNone,
       TimeWindow{jan(kWednesday, 17), jan(kWednesday + 1, 9)}},
      {jan(kWednesday, 12, 59, 59), jan(kWednesday, 9), jan(kWednesday, 17), jan(kWednesday, 9),
       TimeWindow{jan(kWednesday, 9), jan(kWednesday, 17)}, kNone},
  };
  for (const auto& c : kCases) {
    const int hour = static_cast<int>(c.t.time.seconds / 3600);
    EXPECT_EQ(value_of(find_previous_transition(calendar, c.t)), c.previous) << hour;
    EXPECT_EQ(value_of(find_next_transition(calendar, c.t)), c.next) << hour;
    EXPECT_EQ(value_of(find_nearest_transition(calendar, c.t)), c.nearest) << hour;
    EXPECT_EQ(value_of(find_current_window(calendar, c.t, std::nullopt, WantedState::kAvailable)),
              c.open)
        << hour;
    EXPECT_EQ(value_of(find_current_window(calendar, c.t, std::nullopt, WantedState::kUnavailable)),
              c.unavailable)
        << hour;
  }
}

TEST(InstantQueries, CalendarThatNeverOpens) {
  const PlenvoraCalendar calendar;
  const Instant t = jan(kWednesday, 13);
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
  ASSERT_TRUE(insert_open_window(steps, jan(kMonday, 9), jan(kMonday, 13)).ok());
  ASSERT_TRUE(insert_capacity_override(steps, jan(kMonday, 9), jan(kMonday, 11), 2).ok());
  ASSERT_TRUE(insert_capacity_override(steps, jan(kMonday, 11), jan(kMonday, 13), 3).ok());
  EXPECT_EQ(
      value_of(find_current_window(steps, jan(kMonday, 10), std::nullopt, WantedState::kAvailable)),
      (TimeWindow{jan(kMonday, 9), jan(kMonday, 11)}));
  EXPECT_EQ(value_of(find_next_transition(steps, jan(kMonday, 10))), jan(kMonday, 11));

  PlenvoraCalendar month;
  const Instant t = jan(15, 12);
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
  const TimeWindow monday_night{jan(kMonday, 22), jan(kTuesday, 6)};
  const TimeWindow tuesday_early{jan(kTuesday, 0), jan(kTuesday, 2)};
  const struct {
    Instant t;
    std::vector<PlenvoraWindowMatch> matches;
  } kCases[] = {
      {jan(kTuesday, 1),
       {{Kind::kOpenRule, monday_night, std::nullopt},
        {Kind::kOpenRule, tuesday_early, std::nullopt}}},
      {jan(kMonday, 23), {{Kind::kOpenRule, monday_night, std::nullopt}}},
      {jan(kTuesday, 6), {}},
      {jan(kMonday, 21), {}},
  };
  for (const auto& c : kCases) {
    std::vector<PlenvoraWindowMatch> matches;
    collect_rule_matches(calendar.open_rules, Kind::kOpenRule, c.t, matches);
    EXPECT_EQ(matches, c.matches) << c.t.date.days << " " << c.t.time.seconds;
  }
}

// Every kind of item over one instant, entries of mixed kinds: the list order, the entries'
// mapping in entry order, the capacities, and nothing for an entry of an unknown kind.
TEST(InstantQueries, MatchesFollowTheItemListsInOrder) {
  const Instant t = jan(kMonday, 12);
  const TimeWindow day{jan(kMonday, 0), jan(kTuesday, 0)};
  const TimeWindow noon{jan(kMonday, 11), jan(kMonday, 13)};
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_capacity_override(calendar, noon.start, noon.end, 4).ok());
  ASSERT_TRUE(upsert_entry(calendar, "cap", kEntryCapacity, noon.start, noon.end, 5).ok());
  ASSERT_TRUE(upsert_entry(calendar, "odd", 7, day.start, day.end, 9).ok());
  ASSERT_TRUE(upsert_entry(calendar, "open", kEntryOpen, day.start, day.end, 0).ok());
  ASSERT_TRUE(upsert_entry(calendar, "shut", kEntryClosed, noon.start, noon.end, 0).ok());
  ASSERT_TRUE(insert_closed_window(calendar, noon.start, noon.end).ok());
  ASSERT_TRUE(insert_open_window(calendar, day.start, day.end).ok());
  ASSERT_TRUE(insert_open_window(calendar, jan(kMonday, 13), jan(kMonday, 14)).ok());
  ASSERT_TRUE(insert_break_rule(calendar, 1, hm(11), hm(13)).ok());
  ASSERT_TRUE(insert_open_rule(calendar, 1, hm(9), hm(17)).ok());
  const std::vector<PlenvoraWindowMatch> expected = {
      {Kind::kUnavailable, {jan(kMonday, 11), jan(kMonday, 13)}, 0},
      {Kind::kOpenRule, {jan(kMonday, 9), jan(kMonday, 17)}, std::nullopt},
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
  ASSERT_TRUE(insert_open_window(first, jan(kMonday, 8), jan(kMonday, 18)).ok());
  PlenvoraCalendar second = weekdays_nine_to_five();
  ASSERT_TRUE(insert_capacity_override(second, jan(kMonday, 0), jan(kTuesday, 0), 3).ok());
  PlenvoraCalendar composite;
  composite.components.push_back(first);
  composite.components.push_back(second);
  EXPECT_EQ(value_of(collect_windows_at(composite, jan(kMonday, 12))),
            (std::vector<PlenvoraWindowMatch>{
                {Kind::kAvailable, {jan(kMonday, 9), jan(kMonday, 17)}, 1},
                {Kind::kOpenWindow, {jan(kMonday, 8), jan(kMonday, 18)}, std::nullopt},
                {Kind::kOpenRule, {jan(kMonday, 9), jan(kMonday, 17)}, std::nullopt},
                {Kind::kCapacityOverride, {jan(kMonday, 0), jan(kTuesday, 0)}, 3},
            }));
}

TEST(InstantQueries, DeeplyNestedCompositeMatchesWithoutRecursion) {
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_open_window(calendar, jan(kMonday, 8), jan(kMonday, 18)).ok());
  for (int depth = 0; depth < 200'000; ++depth) {
    PlenvoraCalendar outer;
    outer.components.push_back(std::move(calendar));
    calendar = std::move(outer);
  }
  std::vector<PlenvoraWindowMatch> matches;
  collect_matches_at(calendar, jan(kMonday, 12), matches);
  EXPECT_EQ(matches, (std::vector<PlenvoraWindowMatch>{
                         {Kind::kOpenWindow, {jan(kMonday, 8), jan(kMonday, 18)}, std::nullopt}}));
}

TEST(InstantQueries, AnalysisCombinesTheQueries) {
  const PlenvoraCalendar calendar = weekdays_nine_to_five();
  const TimeWindow wednesday{jan(kWednesday, 9), jan(kWednesday, 17)};
  const TimeWindow evening{jan(kWednesday, 17), jan(kWednesday + 1, 9)};
  const PlenvoraInstantAnalysis kCases[] = {
      {jan(kWednesday, 13),
       1,
       wednesday,
       jan(kWednesday, 9),
       jan(kWednesday, 17),
       {{Kind::kAvailable, wednesday, 1}, {Kind::kOpenRule, wednesday, std::nullopt}}},
      {jan(kWednesday, 20),
       0,
       evening,
       jan(kWednesday, 17),
       jan(kWednesday + 1, 9),
       {{Kind::kUnavailable, evening, 0}}},
  };
  for (const PlenvoraInstantAnalysis& expected : kCases) {
    EXPECT_EQ(value_of(analyze_calendar_instant(calendar, expected.instant)), expected);
  }
}

}  // namespace
}  // namespace plenvora
