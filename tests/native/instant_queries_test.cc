/*
 * Tests the instant queries (the search range, the current window, the previous, next and nearest
 * transitions, the matches and the analysis) first on small fixed calendars, then against answers
 * read from one capacity timeline over the whole search range. The fixed tests pin the radius
 * check, the tie rules and the match order. The random tests draw calendars, instants near segment
 * bounds and radii at many scales, and require the walked queries to equal whole_range_answers
 * field by field. The last test moves instants to both ends of the date range, where a search
 * range that leaves it must throw EngineFault.
 */
#include "engine/instant_queries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/capacity.h"
#include "engine/fault.h"
#include "engine_fixtures.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

using Kind = PlenvoraWindowKind;

// A failed result is recorded as a non-fatal failure carrying its error message before the value
// is taken, so a table loop goes on to its other cases.
template <class T>
T value_of(Result<T> result) {
  EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
  return std::move(result).value();
}

// Each query gets zero, minus one second and Duration{-1, 999'999'999}, which is one nanosecond
// below zero. A radius of one microsecond must pass, so the check is on the sign alone and not on
// a minimum size.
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
  // The index i in the failure messages names the query in kQueries that went wrong.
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

// With no radius the range is seven days on each side. A one-hour radius at Wednesday 13:00 gives
// 12:00 to 14:00.
TEST(InstantQueries, SearchRangeDefaultsToSevenDaysEachSide) {
  const Instant t = day_at(3, 13);
  EXPECT_EQ(value_of(search_range_around(t)), (TimeWindow{t - days(7), t + days(7)}));
  EXPECT_EQ(value_of(search_range_around(t, hours(1))), (TimeWindow{day_at(3, 12), day_at(3, 14)}));
}

// Day 3 is a Wednesday. At 13:00 both transitions are 4h away and the tie goes to the previous
// one, 09:00. At 13:00:01 the nearest is 17:00 and at 12:59:59 it is 09:00. An instant on a
// transition is its own nearest transition. It is neither the previous one nor the next one, so at
// 17:00 they are 09:00 and Thursday 09:00.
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

// A calendar that never opens has no transition in range. Its unavailable window is the whole
// default range, and its only match is the state entry with capacity 0.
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

// The overrides split the 09:00 to 13:00 opening into two segments, so the current window stops at
// 11:00, where the capacity changes. The month-long opening is cut to the one-day range, and the
// range ends do not count as transitions.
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

// Monday's rule from 22:00 to 06:00 runs into Tuesday and is listed before Tuesday's own rule.
// Ends are exclusive, so Tuesday 06:00 matches nothing.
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
  // The expected list begins with the state of 11:00 to 13:00, capacity 0. Open and break rules
  // follow, then the entries, then open windows, closed windows and overrides. A closed entry
  // reports 0 while a closed window reports no capacity, an entry of kind 7 adds nothing, and the
  // 13:00 to 14:00 window does not hold 12:00.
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

// The one state entry comes from the composite as a whole. After it, the items of each component
// follow in component order, with no state entry of their own.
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

// The nesting is 200,000 levels deep. collect_matches_at appends only item matches and no state
// entries, so the outer levels, which hold no items, add nothing.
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

// At Wednesday 20:00 the calendar is closed from 17:00 to Thursday 09:00. Those bounds are the
// previous and next transitions, and the only match is the unavailable state with capacity 0.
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

// ------------------------------------------------- against the timeline of the whole search range

// Every answer around an instant read from the timeline of the whole search range, as the queries
// read it before they walked out from the instant.
struct WholeRangeAnswers {
  std::optional<TimeWindow> open, unavailable;
  std::optional<Instant> previous, next, nearest;
  std::vector<PlenvoraWindowMatch> windows;
  PlenvoraInstantAnalysis analysis;

  // Defaulted equality compares every field, so one ASSERT_EQ checks all seven answers together.
  friend bool operator==(const WholeRangeAnswers&, const WholeRangeAnswers&) = default;
};

WholeRangeAnswers whole_range_answers(const PlenvoraCalendar& calendar, const Instant& t,
                                      std::optional<Duration> radius) {
  // The radius defaults to seven days, as search_range_around's does.
  const Duration r = radius.value_or(days(7));
  const TimeWindow range{t - r, t + r};
  const std::vector<PlenvoraStateWindow> segments =
      build_capacity_timeline(calendar, range.start, range.end).value();
  const std::int32_t capacity = capacity_at(calendar, t);
  WholeRangeAnswers out{};
  bool boundary = false;
  for (const PlenvoraStateWindow& s : segments) {
    // The segment that holds t gives the open or the unavailable window by the sign of its
    // capacity. Its state entry is added only when that sign agrees with capacity_at.
    if (s.window.holds(t)) {
      (s.capacity > 0 ? out.open : out.unavailable) = s.window;
      if ((s.capacity > 0) == (capacity > 0)) {
        out.windows.push_back(
            {capacity > 0 ? Kind::kAvailable : Kind::kUnavailable, s.window, capacity});
      }
    }
    // next is the first segment end after t, except the range end, which is a cut and not a
    // change. For the office calendar at Wednesday 13:00 that end is 17:00.
    if (t < s.window.end && !out.next && s.window.end != range.end) out.next = s.window.end;
    // Later segments overwrite earlier ones, so previous ends as the last start before t, with the
    // range start left out. At 17:00 the segment that starts at t is skipped, which leaves 09:00.
    if (s.window.start < t) {
      out.previous = s.window.start;
      if (s.window.start == range.start) out.previous.reset();
    }
    boundary = boundary || s.window.start == t || s.window.end == t;
  }
  // An instant on any segment edge is its own nearest transition. Otherwise the strict < gives a
  // tie to the previous one: 13:00 lies 4h from both 09:00 and 17:00 and picks 09:00.
  if (boundary) {
    out.nearest = t;
  } else if (out.previous && out.next) {
    out.nearest = (*out.next - t) < (t - *out.previous) ? out.next : out.previous;
  } else {
    out.nearest = out.previous ? out.previous : out.next;
  }
  // Item matches are appended after the state entry, as collect_windows_at lists them.
  collect_matches_at(calendar, t, out.windows);
  // The analysis takes the open or the unavailable window according to the sign of the capacity at
  // t.
  out.analysis = {t,           capacity, capacity > 0 ? out.open : out.unavailable,
                  out.previous, out.next, out.windows};
  return out;
}

WholeRangeAnswers walked_answers(const PlenvoraCalendar& calendar, const Instant& t,
                                 std::optional<Duration> radius) {
  // The fields are in declaration order, so each walked answer lines up with its whole-range
  // counterpart.
  return {value_of(find_current_window(calendar, t, radius, WantedState::kAvailable)),
          value_of(find_current_window(calendar, t, radius, WantedState::kUnavailable)),
          value_of(find_previous_transition(calendar, t, radius)),
          value_of(find_next_transition(calendar, t, radius)),
          value_of(find_nearest_transition(calendar, t, radius)),
          value_of(collect_windows_at(calendar, t, radius)),
          value_of(analyze_calendar_instant(calendar, t, radius))};
}

// Radii from one microsecond to decades over every scale, a fifth of them the default; few
// long ones, as a calendar without change for decades is evaluated over them whole.
std::optional<Duration> random_radius(CalendarGenerator& gen) {
  // Of the 20 scales, 4 give the default, 2 give microseconds, 3 give seconds up to a day, 5 give
  // 1 to 30 days, 4 give 30 to 729 days, and one each gives 2 to 9 years and 10 to 30 years. The
  // odd part adds up to a day and some nanoseconds, so that longer radii are seldom whole days.
  const int scale = gen.below(20);
  const Duration odd{gen.below(86'400), gen.below(1000)};
  if (scale < 4) return std::nullopt;
  if (scale < 6) return Duration{0, 1000 * (1 + gen.below(1000))};
  if (scale < 9) return Duration::from_seconds(1 + gen.below(86'400));
  if (scale < 14) return days(1 + gen.below(30)) + odd;
  if (scale < 18) return days(30 + gen.below(700)) + odd;
  if (scale < 19) return days(365 * (2 + gen.below(8))) + odd;
  return days(365 * (10 + gen.below(21))) + odd;
}

// Instants where answers tie and change: the generator's own, leap seconds, the segment bounds
// around the calendar's items, and the midpoints of those segments.
Instant random_instant(CalendarGenerator& gen, const std::vector<PlenvoraStateWindow>& segments) {
  // Case 1 sets nanoseconds of one billion or more at 23:59:59, which is how a leap second is
  // held. The midpoint halves seconds and nanoseconds apart: a 3s segment gives start plus 1s, and
  // a zero-length one gives its start.
  const PlenvoraStateWindow& s = segments[gen.below(static_cast<int>(segments.size()))];
  switch (gen.below(4)) {
    case 0:
      return gen.instant();
    case 1:
      return day_at(gen.below(21), 23, 59, 59, 1'000'000'000 + gen.below(1'000'000'000));
    case 2:
      return s.window.start;
    default: {
      const Duration half = s.window.length();
      return s.window.start + Duration{half.seconds / 2, half.nanos / 2};
    }
  }
}

// The walked answers at instants around the calendar's items equal those of the whole range.
void expect_walked_as_whole(const PlenvoraCalendar& calendar, CalendarGenerator& gen,
                            std::uint64_t seed) {
  // The timeline used for sampling spans from three days before day 0 to day 25.
  const std::vector<PlenvoraStateWindow> around =
      build_capacity_timeline(calendar, day_at(-3, 0), day_at(25, 0)).value();
  // Each calendar gets eight instants with fresh radii. The seed and the instant in the message
  // are enough to replay a failure.
  for (int i = 0; i < 8; ++i) {
    const Instant t = random_instant(gen, around);
    const std::optional<Duration> radius = random_radius(gen);
    ASSERT_EQ(walked_answers(calendar, t, radius), whole_range_answers(calendar, t, radius))
        << "seed " << seed << " at " << t;
  }
}

TEST(InstantQueries, WalkingOutAnswersAsTheWholeSearchRangeDoes) {
  // One calendar in five comes from mostly_open, the rest from the general generator.
  for (std::uint64_t seed = 0; seed < 250; ++seed) {
    CalendarGenerator gen(seed);
    const PlenvoraCalendar calendar = gen.below(5) == 0 ? gen.mostly_open() : gen.calendar();
    ASSERT_NO_FATAL_FAILURE(expect_walked_as_whole(calendar, gen, seed));
  }
}

// Calendars whose timeline changes only at their items, where a side that shows no change goes
// to the end of the range at once, and composites whose members never open together or close for
// long spans, which are evaluated only where they may open.
TEST(InstantQueries, WalkingOutOnWeeksOfOneStateAnswersAsTheWholeSearchRangeDoes) {
  for (std::uint64_t seed = 0; seed < 400; ++seed) {
    CalendarGenerator gen(seed);
    const PlenvoraCalendar calendar = gen.unchanging_calendar();
    ASSERT_NO_FATAL_FAILURE(expect_walked_as_whole(calendar, gen, seed));
  }
}

// Near the ends of the date range a search range that leaves it is the same fault, and one that
// fits gives the same answers, overnight rules cut at the last date included.
TEST(InstantQueries, WalkingOutAtTheEndsOfTheDateRange) {
  for (std::uint64_t seed = 0; seed < 200; ++seed) {
    CalendarGenerator gen(seed);
    const PlenvoraCalendar calendar = gen.calendar();
    // The day lies within four days of either end of the date range. The radius is the default or
    // 1 to 120 hours.
    const std::int32_t day = gen.below(2) == 0 ? Date::kMinDays + gen.below(4)
                                               : Date::kMaxDays - gen.below(4);
    const Instant t = at(Date{day}, hm(gen.below(24), 30 * gen.below(2)));
    const std::optional<Duration> radius =
        gen.below(4) == 0 ? std::nullopt : std::optional(hours(1 + gen.below(24 * 5)));
    bool fits = true;
    // Only a thrown EngineFault marks a range that leaves the date range, and then every walked
    // query must throw it too.
    try {
      (void)search_range_around(t, radius);
    } catch (const EngineFault&) {
      fits = false;
    }
    if (!fits) {
      EXPECT_THROW(walked_answers(calendar, t, radius), EngineFault) << "seed " << seed;
      continue;
    }
    // A range that fits must give the whole-range answers even at the ends of the date range.
    ASSERT_EQ(walked_answers(calendar, t, radius), whole_range_answers(calendar, t, radius))
        << "seed " << seed << " at " << t;
  }
}

}  // namespace
}  // namespace plenvora
