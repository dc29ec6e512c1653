/*
 * Tests the chunked working-time searches against fixed calendars and against answers taken over
 * the whole range at once. split_search_range cuts a search range into chunks that share a given
 * overlap. The open-time and slot searches answer an ok result holding nothing when nothing is
 * found, while advance_work_duration and build_work_trace fail with a runtime error. The random
 * test builds its expected answers from collect_capacity_windows over the whole range and from
 * take_work. Searches with no end run 1830 days past their start.
 */
#include "engine/work_search.h"

#include <gtest/gtest.h>

#include "engine/range_queries.h"
#include "engine_fixtures.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

using Windows = std::vector<TimeWindow>;

constexpr Duration kWeek = Duration::from_seconds(604'800);
constexpr Duration kNano{0, 1};

// Takes work from the windows in order, as a walk does, appending each piece taken; answers where
// the work runs out, or nothing when the windows hold less.
std::optional<Instant> take_work(const Windows& windows, Duration& remaining,
                                 std::vector<WorkingTimeTraceStep>& steps) {
  // remaining belongs to the caller, so leftover work can be carried from one list of windows into
  // the next, as the chunk-by-chunk walk at the end of this file does.
  for (const TimeWindow& w : windows) {
    const Duration taken = std::min(remaining, w.length());
    // Windows of zero length add no step, as in the built traces.
    if (Duration::zero() < taken) steps.push_back({{w.start, w.start + taken}, taken});
    // The comparison is <=, so work that exactly fills a window ends at that window's end, not at
    // the next window's start: 1 hour left in a 16:00-17:00 window answers 17:00.
    if (remaining <= w.length()) return w.start + remaining;
    remaining = remaining - w.length();
  }
  return std::nullopt;
}

// One window from day -10 to day 100, wide enough for the ten days of work taken from day 1 in
// BuildWorkTrace.
PlenvoraCalendar always_open() {
  PlenvoraCalendar c;
  c.open_windows.push_back({day_at(-10, 0), day_at(100, 0)});
  return c;
}

// From s, no overlap cuts 16 days into 7, 7 and 2 days. An overlap of 1 day keeps 7-day chunks
// starting 6 days apart, 4 days gives 11-day chunks starting 7 days apart, and 20 days gives
// 40-day chunks starting 20 days apart. An end at or before s gives no chunks.
TEST(SplitSearchRange, Cases) {
  const Instant s = day_at(1, 9);
  const struct {
    const char* name;
    Instant until;
    Duration overlap;
    Windows expected;
  } kCases[] = {
      {"until before start", day_at(1, 8), Duration::zero(), {}},
      {"until at start", s, hours(2), {}},
      {"no overlap: 7-day chunks, the last cut", s + days(16), Duration::zero(),
       {{s, s + days(7)}, {s + days(7), s + days(14)}, {s + days(14), s + days(16)}}},
      {"short overlap: 7-day chunks sharing it", s + days(15), days(1),
       {{s, s + days(7)}, {s + days(6), s + days(13)}, {s + days(12), s + days(15)}}},
      {"half a week on: chunks grow, starts 7 days apart", s + days(20), days(4),
       {{s, s + days(11)}, {s + days(7), s + days(18)}, {s + days(14), s + days(20)}}},
      {"exactly 7 days", s + days(20), kWeek,
       {{s, s + days(14)}, {s + days(7), s + days(20)}}},
      {"just under 7 days", s + days(15), kWeek - kNano,
       {{s, s + days(14) - kNano}, {s + days(7), s + days(15)}}},
      {"long overlap: starts an overlap apart", s + days(50), days(20),
       {{s, s + days(40)}, {s + days(20), s + days(50)}}},
      {"overlap longer than the range", s + days(3), days(30), {{s, s + days(3)}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(split_search_range(s, c.until, c.overlap), c.expected) << c.name;
  }
}

TEST(SplitSearchRange, ChunksShareTheOverlapAndOutgrowIt) {
  const Instant s = day_at(0, 0);
  const Duration kOverlaps[] = {Duration::zero(), kNano,        hours(1),          days(3),
                                days(3) + hours(12) - kNano,   days(3) + hours(12), kWeek - kNano,
                                kWeek,             kWeek + kNano, days(30),          days(365)};
  for (const Duration& overlap : kOverlaps) {
    const Windows chunks = split_search_range(s, s + days(1000), overlap);
    ASSERT_EQ(chunks.front().start, s);
    ASSERT_EQ(chunks.back().end, s + days(1000));
    // For each overlap over 1000 days, every chunk but the last is longer than the overlap and
    // shares exactly the overlap with the next. Starts lie at least 3.5 days apart even where the
    // overlap leaves less of a 7-day chunk.
    for (std::size_t i = 0; i + 1 < chunks.size(); ++i) {
      EXPECT_GT(chunks[i].length(), overlap) << overlap.seconds;
      EXPECT_EQ(chunks[i].end - chunks[i + 1].start, overlap) << overlap.seconds;
      EXPECT_GE(chunks[i + 1].start - chunks[i].start, days(3) + hours(12)) << overlap.seconds;
    }
  }
}

TEST(WorkSearch, ArgumentChecks) {
  const PlenvoraCalendar c = office_calendar();
  const Instant t = day_at(1, 0);
  // Minus one second plus 999999999 nanoseconds: one nanosecond below zero.
  const Duration minus = {-1, 999'999'999};
  constexpr auto kValue = ErrorKind::kValueError;
  expect_error(search_first_slot(c, t, minus, 0, std::nullopt), kValue,
               "Duration cannot be negative.");
  expect_error(search_first_slot(c, t, hours(1), 0, std::nullopt), kValue,
               "Required capacity must be positive.");
  expect_error(search_first_slot(c, t, hours(1), -3, std::nullopt), kValue,
               "Required capacity must be positive.");
  expect_error(advance_work_duration(c, t, minus, std::nullopt), kValue,
               "Duration cannot be negative.");
  expect_error(build_work_trace(c, t, minus, std::nullopt), kValue, "Duration cannot be negative.");
}

TEST(WorkSearch, NotFound) {
  const PlenvoraCalendar never;
  const PlenvoraCalendar office = office_calendar();
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    std::optional<Instant> until;
  } kCases[] = {
      {"never open, default search end", never, std::nullopt},
      {"search end before start", office, day_at(1, 8)},
      {"too little time before the search end", office, day_at(2, 9, 30)},
  };
  constexpr std::string_view kMessage =
      "The requested working duration was not found inside the search range.";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // With office windows of 9:00 to 17:00, nine hours from day 1 9:00 find 8 hours on day 1 and
    // half an hour on day 2 before 9:30, 8.5 in all, so the walk fails.
    expect_error(advance_work_duration(c.calendar, day_at(1, 9), hours(9), c.until),
                 ErrorKind::kRuntimeError, kMessage);
    expect_error(build_work_trace(c.calendar, day_at(1, 9), hours(9), c.until),
                 ErrorKind::kRuntimeError, kMessage);
  }
  // Not found here is an ok result holding nothing, unlike the two work walks above.
  EXPECT_FALSE(search_next_open_time(never, day_at(1, 0), std::nullopt).value());
  EXPECT_FALSE(search_next_open_time(office, day_at(1, 10), day_at(1, 9)).value());
  EXPECT_FALSE(search_first_slot(office, day_at(1, 10), hours(1), 1, day_at(1, 9)).value());
  // No office window is 9 hours long, so the slot is never found, even with the default search
  // end.
  EXPECT_FALSE(search_first_slot(office, day_at(1, 10), hours(9), 1, std::nullopt).value());
}

TEST(AdvanceWorkDuration, Cases) {
  const PlenvoraCalendar office = office_calendar();
  const PlenvoraCalendar never;
  // Over the weekend: Friday, day 5, gives 16:00-17:00, days 6 and 7 are closed, and Monday, day
  // 8, gives 9:00-10:00. Zero duration returns the start itself, even on a calendar never open.
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    Instant start;
    Duration duration;
    Instant expected;
  } kCases[] = {
      {"into the next day", office, day_at(1, 16), hours(2), day_at(2, 10)},
      {"an exact fit ends at the window's end", office, day_at(1, 16), hours(1), day_at(1, 17)},
      {"from closed time", office, day_at(1, 7), hours(3), day_at(1, 12)},
      {"over the weekend", office, day_at(5, 16), hours(2), day_at(8, 10)},
      {"zero duration at a closed start", never, day_at(1, 3), Duration::zero(), day_at(1, 3)},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(advance_work_duration(c.calendar, c.start, c.duration, std::nullopt).value(),
              c.expected)
        << c.name;
  }
}

TEST(BuildWorkTrace, Cases) {
  const PlenvoraCalendar office = office_calendar();
  const PlenvoraCalendar open = always_open();
  // A leap second read from text counts as the last nanosecond of its second 59, so a window
  // within one has no length of its own.
  PlenvoraCalendar leap = office_calendar();
  // Added to the office windows, it lies between day 1 17:00 and day 2 9:00, so the steps match
  // the plain two-day case.
  leap.open_windows.push_back(
      {day_at(1, 23, 59, 59, 1'200'000'000), day_at(1, 23, 59, 59, 1'700'000'000)});
  const Instant s = day_at(1, 9);
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    Instant start;
    Duration duration;
    Instant result;
    std::vector<WorkingTimeTraceStep> steps;
  } kCases[] = {
      {"two days", office, day_at(1, 16), hours(2), day_at(2, 10),
       {{{day_at(1, 16), day_at(1, 17)}, hours(1)}, {{day_at(2, 9), day_at(2, 10)}, hours(1)}}},
      {"a window crossing a chunk boundary gives two steps", open, s, days(10), s + days(10),
       {{{s, s + days(7)}, days(7)}, {{s + days(7), s + days(10)}, days(3)}}},
      {"zero duration: no steps", office, day_at(1, 3), Duration::zero(), day_at(1, 3), {}},
      {"a window without length gives no step", leap, day_at(1, 16), hours(2), day_at(2, 10),
       {{{day_at(1, 16), day_at(1, 17)}, hours(1)}, {{day_at(2, 9), day_at(2, 10)}, hours(1)}}},
  };
  // On the always open calendar, ten days from s come out as two steps cut at s + 7 days, where
  // the first chunk ends, though the window runs on unbroken.
  for (const auto& c : kCases) {
    const WorkingTimeTrace expected{c.start, c.duration, c.result, c.steps};
    EXPECT_EQ(build_work_trace(c.calendar, c.start, c.duration, std::nullopt).value(), expected)
        << c.name;
  }
}

TEST(SearchFirstSlot, Cases) {
  // Open 9:00 to 13:00 with capacity 2 until 11:00 and 3 after. A minimum of 2 takes all four
  // hours as one run, 3 only 11:00 to 13:00, and 4 nothing.
  PlenvoraCalendar stepped;
  stepped.open_windows.push_back({day_at(1, 9), day_at(1, 13)});
  stepped.capacity_windows.push_back({{day_at(1, 9), day_at(1, 11)}, 2});
  stepped.capacity_windows.push_back({{day_at(1, 11), day_at(1, 13)}, 3});
  // Opens six days after the search start, so only its first day lies in the first 7-day chunk;
  // the 3-day slot still starts there.
  PlenvoraCalendar late_long;
  late_long.open_windows.push_back({day_at(7, 0), day_at(12, 0)});
  // Nine days from day 4, crossing the chunk end at day 8: a 7-day slot ends at day 11, and 9 days
  // fill it exactly.
  PlenvoraCalendar nine_days;
  nine_days.open_windows.push_back({day_at(4, 0), day_at(13, 0)});
  const PlenvoraCalendar office = office_calendar();
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    Duration duration;
    std::int32_t minimum;
    std::optional<TimeWindow> expected;
  } kCases[] = {
      {"zero duration: the first instant with capacity", office, Duration::zero(), 1,
       TimeWindow{day_at(1, 9), day_at(1, 9)}},
      {"segments of different capacities form one window", stepped, hours(3), 2,
       TimeWindow{day_at(1, 9), day_at(1, 12)}},
      {"only the part with enough capacity", stepped, hours(2), 3,
       TimeWindow{day_at(1, 11), day_at(1, 13)}},
      {"not enough capacity anywhere", stepped, hours(1), 4, std::nullopt},
      {"a window starting on day 6 of the first chunk", late_long, days(3), 1,
       TimeWindow{day_at(7, 0), day_at(10, 0)}},
      {"a 7-day slot across chunk boundaries", nine_days, kWeek, 1,
       TimeWindow{day_at(4, 0), day_at(11, 0)}},
      {"just under 7 days", nine_days, kWeek - kNano, 1,
       TimeWindow{day_at(4, 0), day_at(11, 0) - kNano}},
      {"an exact fit", nine_days, days(9), 1, TimeWindow{day_at(4, 0), day_at(13, 0)}},
      {"skips windows that are too short", office, hours(9), 1, std::nullopt},
  };
  for (const auto& c : kCases) {
    // Every search starts at day 1 0:00, so the zero-duration office case answers the empty window
    // at 9:00, the first open instant.
    EXPECT_EQ(search_first_slot(c.calendar, day_at(1, 0), c.duration, c.minimum, std::nullopt)
                  .value(),
              c.expected)
        << c.name;
  }
}

TEST(SearchNextOpenTime, Cases) {
  const PlenvoraCalendar office = office_calendar();
  const struct {
    const char* name;
    Instant start;
    std::optional<Instant> until;
    std::optional<Instant> expected;
  } kCases[] = {
      {"inside a working window", day_at(1, 10), std::nullopt, day_at(1, 10)},
      {"before one", day_at(1, 7), std::nullopt, day_at(1, 9)},
      {"at a window's end", day_at(1, 17), std::nullopt, day_at(2, 9)},
      {"over the weekend, chunks later", day_at(5, 17), std::nullopt, day_at(8, 9)},
      {"search end before the next window", day_at(5, 17), day_at(8, 9), std::nullopt},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(search_next_open_time(office, c.start, c.until).value(), c.expected) << c.name;
  }
}

// Instants in the leap-second form that definition text can hold, as a search's start or end:
// 2024-06-30T03:53:60.846441641 and the same time of day 14 days later, 26,802 ns further on.
// Every search answers without a fault, and over a calendar open throughout, the working time of
// the range, added from its start, lands at or before its end.
TEST(WorkSearch, StartOrEndInTheLeapSecondForm) {
  const Instant leap_start = at(*Date::from_civil(2024, 6, 30), {13'999, 1'846'441'641});
  const Instant leap_end = at(*Date::from_civil(2024, 7, 14), {13'999, 1'846'468'443});
  // It has no open windows, so even with a default capacity of 4 nothing is found and both walks
  // fail.
  PlenvoraCalendar closed;
  closed.default_capacity = 4;
  PlenvoraCalendar open;
  open.open_windows.push_back({leap_start - days(30), leap_end + days(30)});
  const struct {
    const char* name;
    Instant start;
    Instant end;
  } kCases[] = {
      {"both in the leap-second form", leap_start, leap_end},
      {"the end only", leap_start - hours(5), leap_end},
      {"the start only", leap_start, leap_end + hours(5)},
      {"within one leap second", leap_start, at(leap_start.date, {13'999, 1'900'000'000})},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(search_next_open_time(closed, c.start, c.end).value(), std::nullopt) << c.name;
    EXPECT_EQ(search_first_slot(closed, c.start, hours(1), 1, c.end).value(), std::nullopt)
        << c.name;
    expect_error(advance_work_duration(closed, c.start, hours(1), c.end),
                 ErrorKind::kRuntimeError, kWorkNotFound);
    expect_error(build_work_trace(closed, c.start, hours(1), c.end), ErrorKind::kRuntimeError,
                 kWorkNotFound);

    EXPECT_EQ(search_next_open_time(open, c.start, c.end).value(), c.start) << c.name;
    const Duration all = sum_working_duration(open, c.start, c.end).value();
    EXPECT_EQ(all, c.end - c.start) << c.name;
    const Instant end = advance_work_duration(open, c.start, all, c.end).value();
    EXPECT_LE(end, c.end) << c.name;
    EXPECT_EQ(sum_working_duration(open, c.start, end).value(), all) << c.name;
    EXPECT_EQ(build_work_trace(open, c.start, all, c.end).value().result, end) << c.name;
    // For zero working time, which the range within one leap second gives, the expected slot is
    // the empty window at the start as given.
    const TimeWindow slot{c.start, all.is_zero() ? c.start : c.start + all};
    EXPECT_EQ(search_first_slot(open, c.start, all, 1, c.end).value(), slot) << c.name;
  }
}

TEST(WorkSearch, DefaultSearchEndIs1830DaysAhead) {
  const Instant s = day_at(1, 0);
  // 1830 days of 86400 seconds is 158,112,000 seconds. A window opening an hour before it is
  // found; one opening exactly at it is not.
  const Instant horizon = s + Duration::from_seconds(158'112'000);
  const struct {
    Instant opens;
    bool found;
  } kCases[] = {{horizon - hours(1), true}, {horizon, false}};
  for (const auto& c : kCases) {
    PlenvoraCalendar late;
    late.open_windows.push_back({c.opens, c.opens + days(2)});
    EXPECT_EQ(search_next_open_time(late, s, std::nullopt).value().has_value(), c.found);
    EXPECT_EQ(advance_work_duration(late, s, hours(1), std::nullopt).ok(), c.found);
    EXPECT_EQ(search_first_slot(late, s, hours(1), 1, std::nullopt).value().has_value(), c.found);
  }
}

// The chunked searches against one evaluation of the whole search range.
TEST(WorkSearch, RandomSearchesEqualWholeRangeSearches) {
  // Each of the 1500 rounds draws a calendar, a start and a search end, and checks every search
  // against windows collected over the whole range at once.
  CalendarGenerator gen(1830);
  const Duration kSlotDurations[] = {Duration::zero(), kNano, hours(1), days(3) + hours(12) - kNano,
                                     days(3) + hours(12), kWeek - kNano, kWeek, kWeek + kNano,
                                     days(12)};
  for (int round = 0; round < 1500; ++round) {
    const PlenvoraCalendar calendar =
        gen.below(2) == 0 ? gen.calendar() : pair(gen.mostly_open(), gen.mostly_open());
    const Instant start = gen.instant();
    // Subtracting 48 half-hours, one day, lets the end fall before the start; the expected answers
    // then use an empty list.
    const Instant until = start + Duration::from_seconds(1800 * (gen.below(48 * 40) - 48));
    const Windows whole = until < start ? Windows{}
                                        : collect_capacity_windows(calendar, start, until, 1).value();

    const std::optional<Instant> open = search_next_open_time(calendar, start, until).value();
    ASSERT_EQ(open, whole.empty() ? std::nullopt : std::optional<Instant>(whole.front().start))
        << round;

    const std::int32_t minimum = 1 + gen.below(3);
    // The listed durations sit on and beside 3.5 and 7 days, the lengths the split cases single
    // out, and 12 days spans several chunks.
    const Duration slot = gen.below(2) == 0 ? kSlotDurations[gen.below(9)]
                                            : Duration::from_seconds(1800 * gen.below(48 * 9));
    const Windows fitting =
        until < start ? Windows{} : collect_capacity_windows(calendar, start, until, minimum).value();
    // The expected slot starts at the first window, at the minimum capacity, that is long enough,
    // and covers only the slot's length.
    const auto fit = std::find_if(fitting.begin(), fitting.end(),
                                  [&](const TimeWindow& w) { return w.length() >= slot; });
    const std::optional<TimeWindow> expected_slot =
        fit == fitting.end() ? std::nullopt : std::optional<TimeWindow>({fit->start, fit->start + slot});
    ASSERT_EQ(search_first_slot(calendar, start, slot, minimum, until).value(), expected_slot)
        << round << " slot " << slot.seconds;

    const Duration work = Duration::from_seconds(1800 * (1 + gen.below(48 * 20)));
    Duration remaining = work;
    std::vector<WorkingTimeTraceStep> taken;
    const std::optional<Instant> done = take_work(whole, remaining, taken);
    const Result<Instant> advanced = advance_work_duration(calendar, start, work, until);
    const Result<WorkingTimeTrace> trace = build_work_trace(calendar, start, work, until);
    // Both walks succeed exactly when the whole range holds the work, and then end where take_work
    // does.
    ASSERT_EQ(advanced.ok(), done.has_value()) << round;
    ASSERT_EQ(trace.ok(), done.has_value()) << round;
    if (!done) continue;
    ASSERT_EQ(advanced.value(), *done) << round;
    ASSERT_EQ(trace.value().result, *done) << round;
    Duration total = Duration::zero();
    Windows steps;
    // Each step's duration equals its window's length, the steps add up to the work, and the last
    // step ends at the answer.
    for (const WorkingTimeTraceStep& step : trace.value().steps) {
      ASSERT_EQ(step.window.length(), step.duration) << round;
      total = total + step.duration;
      steps.push_back(step.window);
    }
    ASSERT_EQ(total, work) << round;
    ASSERT_EQ(steps.back().end, *done) << round;
    Windows taken_windows;
    for (const WorkingTimeTraceStep& step : taken) taken_windows.push_back(step.window);
    // The walk may cut steps at chunk ends where take_work does not, so both lists are normalized
    // before comparing.
    ASSERT_EQ(normalize_windows(steps), normalize_windows(taken_windows)) << round;

    // The walk evaluates runs of chunks at once; its steps are still those of taking one chunk's
    // windows after the other, cut where each chunk ends.
    Duration left = work;
    // left carries unfinished work from one chunk's windows into the next. The loop stops at the
    // first chunk that finishes it, and the trace must match these steps exactly, cuts included.
    std::vector<WorkingTimeTraceStep> chunk_steps;
    for (const TimeWindow& chunk : split_search_range(start, until, Duration::zero())) {
      if (take_work(collect_capacity_windows(calendar, chunk.start, chunk.end, 1).value(), left,
                    chunk_steps)) {
        break;
      }
    }
    ASSERT_EQ(trace.value().steps, chunk_steps) << round;
  }
}

}  // namespace
}  // namespace plenvora
