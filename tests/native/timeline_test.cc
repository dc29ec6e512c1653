/*
 * Tests the compiled timeline on a fixture calendar with three segments. It covers compiling,
 * finding the segment that holds an instant, slicing, analysing ranges and instants, finding the
 * first long-enough slot and summing working time. Most tests run tables whose expected value is
 * either a result or an error message, compared through outcome. Together they fix the order of
 * checks: a negative duration is reported before end-before-start, and end-before-start before a
 * range outside the compiled one. Further tests cover the date index against a plain scan, an
 * empty compiled range and a run that crosses a leap second.
 */
#include "engine/timeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <variant>

#include "engine_fixtures.h"

namespace plenvora {
namespace {

using Kind = PlenvoraWindowKind;

Instant monday(int hour, int minute = 0) { return day_at(1, hour, minute); }

// Open 06:00 to 22:00, closed 12:00 to 13:00, capacity 2 from 13:00; compiled over [08:00, 20:00)
// it has the segments [08:00, 12:00) 1, [12:00, 13:00) 0, [13:00, 20:00) 2.
class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(insert_open_window(calendar_, monday(6), monday(22)).ok());
    ASSERT_TRUE(insert_closed_window(calendar_, monday(12), monday(13)).ok());
    // The override runs past the compiled end to 22:00, which the matches test relies on.
    ASSERT_TRUE(insert_capacity_override(calendar_, monday(13), monday(22), 2).ok());
    Result<PlenvoraTimeline> compiled = compile_timeline(calendar_, monday(8), monday(20));
    ASSERT_TRUE(compiled.ok());
    timeline_ = std::move(compiled).value();
  }

  PlenvoraCalendar calendar_;
  PlenvoraTimeline timeline_;
};

// Expected error texts, compared word for word.
const std::string kOutsideTimestampText = "Timestamp is outside the compiled timeline.";
const std::string kOutsideRangeText = "Range is outside the compiled timeline.";
const std::string kEndBeforeStartText = "End must be greater than or equal to start.";
const std::string kNegativeDurationText = "Duration cannot be negative.";

// A result's value, or the message of its error (every error here is a ValueError).
template <class T>
std::variant<T, std::string> outcome(Result<T> result) {
  // A variant lets value cases and error cases sit in one table and compare with a single
  // EXPECT_EQ.
  if (result.ok()) return std::move(result).value();
  EXPECT_EQ(result.error().kind, ErrorKind::kValueError);
  return result.error().message;
}

TEST_F(TimelineTest, CompilesTheCapacitySegments) {
  EXPECT_EQ(timeline_.segments, (std::vector<PlenvoraStateWindow>{{{monday(8), monday(12)}, 1},
                                                                  {{monday(12), monday(13)}, 0},
                                                                  {{monday(13), monday(20)}, 2}}));
  EXPECT_EQ(timeline_.start, monday(8));
  EXPECT_EQ(timeline_.end, monday(20));
  // The timeline keeps its own copy of the calendar.
  EXPECT_EQ(timeline_.calendar.closed_windows, calendar_.closed_windows);

  Result<PlenvoraTimeline> backwards = compile_timeline(calendar_, monday(20), monday(8));
  ASSERT_FALSE(backwards.ok());
  EXPECT_EQ(backwards.error().message, kEndBeforeStartText);
}

TEST_F(TimelineTest, LocatesTheSegmentThatHoldsAnInstant) {
  const struct {
    Instant t;
    std::variant<std::size_t, std::string> expected;
  } kCases[] = {
      {monday(8), std::size_t{0}},
      {monday(11, 59), std::size_t{0}},
      {monday(12), std::size_t{1}},
      {monday(13), std::size_t{2}},
      {monday(20) - Duration{0, 1}, std::size_t{2}},
      {monday(20), kOutsideTimestampText},
      {monday(7, 59), kOutsideTimestampText},
  };
  // Segments are half-open: 12:00 already belongs to the closed segment, and 20:00, the compiled
  // end, is outside.
  for (const auto& c : kCases) {
    EXPECT_EQ(outcome(locate_timeline_segment(timeline_, c.t)), c.expected) << c.t;
  }
}

// Slices cut the end segments to the request, so 10:00–14:00 gives 10–12 at 1, 12–13 at 0 and
// 13–14 at 2. An empty range inside the compiled one, or at its very end, gives no pieces, yet
// 21:00–21:00 lies outside and is refused. 21:00–07:00 is both reversed and outside, and it
// reports the reversal.
TEST_F(TimelineTest, Slices) {
  using Pieces = std::vector<PlenvoraStateWindow>;
  const struct {
    Instant start, end;
    std::variant<Pieces, std::string> expected;
  } kCases[] = {
      {monday(10), monday(14),
       Pieces{{{monday(10), monday(12)}, 1},
              {{monday(12), monday(13)}, 0},
              {{monday(13), monday(14)}, 2}}},
      {monday(8), monday(20), timeline_.segments},
      {monday(14), monday(15), Pieces{{{monday(14), monday(15)}, 2}}},
      {monday(12), monday(13), Pieces{{{monday(12), monday(13)}, 0}}},
      {monday(9), monday(9), Pieces{}},
      {monday(20), monday(20), Pieces{}},
      {monday(8), monday(8), Pieces{}},
      {monday(14), monday(10), kEndBeforeStartText},
      {monday(21), monday(7), kEndBeforeStartText},
      {monday(7), monday(9), kOutsideRangeText},
      {monday(19), monday(21), kOutsideRangeText},
      {monday(21), monday(21), kOutsideRangeText},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(outcome(slice_timeline(timeline_, c.start, c.end)), c.expected)
        << c.start << " " << c.end;
  }
}

// The analysis pairs the requested window with its slice, both cut to 12:30–14:00.
TEST_F(TimelineTest, AnalyzesARange) {
  const Result<PlenvoraTimelineAnalysis> analysis =
      analyze_timeline_range(timeline_, monday(12, 30), monday(14));
  ASSERT_TRUE(analysis.ok());
  EXPECT_EQ(analysis.value(), (PlenvoraTimelineAnalysis{{monday(12, 30), monday(14)},
                                                        {{{monday(12, 30), monday(13)}, 0},
                                                         {{monday(13), monday(14)}, 2}}}));
  EXPECT_EQ(outcome(analyze_timeline_range(timeline_, monday(14), monday(12))),
            (std::variant<PlenvoraTimelineAnalysis, std::string>{kEndBeforeStartText}));
  EXPECT_EQ(outcome(analyze_timeline_range(timeline_, monday(7), monday(12))),
            (std::variant<PlenvoraTimelineAnalysis, std::string>{kOutsideRangeText}));
}

TEST_F(TimelineTest, AnalyzesAnInstantFromTheSegments) {
  const std::optional<Instant> kNone;
  const struct {
    Instant t;
    std::int32_t capacity;
    TimeWindow current;
    std::optional<Instant> previous, next;
  } kCases[] = {
      {monday(8), 1, {monday(8), monday(12)}, kNone, monday(12)},
      {monday(10), 1, {monday(8), monday(12)}, kNone, monday(12)},
      {monday(12), 0, {monday(12), monday(13)}, kNone, monday(13)},
      {monday(12, 30), 0, {monday(12), monday(13)}, monday(12), monday(13)},
      {monday(13), 2, {monday(13), monday(20)}, monday(12), kNone},
      {monday(15), 2, {monday(13), monday(20)}, monday(13), kNone},
  };
  // Transitions are the segment boundaries strictly before and after the instant, leaving out the
  // compiled start and end. At 12:00 the only earlier boundary would be 08:00, the compiled start,
  // so there is none, while at 12:30 it is 12:00. From 13:00 on, nothing lies ahead but 20:00, the
  // end.
  for (const auto& c : kCases) {
    const Result<PlenvoraInstantAnalysis> analysis =
        analyze_timeline_instant(timeline_, c.t, false);
    ASSERT_TRUE(analysis.ok());
    // With matches not requested, the list stays empty.
    EXPECT_EQ(analysis.value(),
              (PlenvoraInstantAnalysis{c.t, c.capacity, c.current, c.previous, c.next, {}}))
        << c.t;
  }
  // Requesting matches does not change the range check.
  for (const Instant outside : {monday(20), monday(7)}) {
    const Result<PlenvoraInstantAnalysis> analysis =
        analyze_timeline_instant(timeline_, outside, true);
    ASSERT_FALSE(analysis.ok());
    EXPECT_EQ(analysis.error().message, kOutsideTimestampText);
  }
}

// The matches come from the calendar copy, so the first one reaches past the compiled end.
TEST_F(TimelineTest, MatchesComeFromTheCalendarCopy) {
  // Resetting the fixture calendar after compiling shows that the analysis reads the timeline's
  // own copy.
  calendar_ = PlenvoraCalendar();
  const Result<PlenvoraInstantAnalysis> analysis =
      analyze_timeline_instant(timeline_, monday(19), true);
  ASSERT_TRUE(analysis.ok());
  EXPECT_EQ(analysis.value().current_window, (TimeWindow{monday(13), monday(20)}));
  // At 19:00 the closed 12:00–13:00 window does not hold, so only the available window, the open
  // window and the override match, in that order; the open window carries no capacity.
  EXPECT_EQ(analysis.value().matches,
            (std::vector<PlenvoraWindowMatch>{
                {Kind::kAvailable, {monday(13), monday(22)}, 2},
                {Kind::kOpenWindow, {monday(6), monday(22)}, std::nullopt},
                {Kind::kCapacityOverride, {monday(13), monday(22)}, 2},
            }));
}

// Lookups through the index of dates and through the plain search of timelines too sparse to
// index, against a scan of the segments: instants on the hour, at midnight, inside a leap second
// and just before the end.
TEST(Timeline, LocatesLikeAScanOfTheSegments) {
  PlenvoraCalendar office = office_calendar();
  (void)insert_break_rule(office, 3, hm(12), hm(13));
  PlenvoraCalendar one_window;
  (void)insert_open_window(one_window, day_at(400, 9), day_at(401, 17));
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    TimeWindow range;
    bool indexed;
  } kCases[] = {
      {"a year of office days", office, {day_at(0, 10, 30), day_at(365, 0)}, true},
      {"three segments over three years", one_window, {day_at(0, 0), day_at(1096, 12)}, false},
      {"one segment over twenty years", PlenvoraCalendar{}, {day_at(5, 3), day_at(7305, 0)}, false},
  };
  std::mt19937_64 rng(7);
  for (const auto& c : kCases) {
    const PlenvoraTimeline timeline =
        compile_timeline(c.calendar, c.range.start, c.range.end).value();
    // Whether the date index is built depends on the calendar: the dense office year gets one, the
    // sparse ranges do not.
    EXPECT_EQ(!timeline.day_index.empty(), c.indexed) << c.name;
    // The count includes both end dates, so random dates can fall on the end date, sometimes past
    // the compiled end.
    const std::int64_t days = timeline.end.date.days - timeline.start.date.days + 1;
    for (int k = 0; k < 3000; ++k) {
      const Date date{static_cast<std::int32_t>(timeline.start.date.days + rng() % days)};
      // The third time is inside the leap second, 1.5 seconds into the day's last second.
      const TimeOfDay kTimes[] = {hm(rng() % 24), hm(0), TimeOfDay{86399, 1'500'000'000},
                                  TimeOfDay{static_cast<std::uint32_t>(rng() % 86400), 0}};
      Instant t = at(date, kTimes[rng() % 4]);
      // The first sample is always the last nanosecond of the range.
      if (k == 0) t = timeline.end - Duration{0, 1};
      const auto holder =
          std::find_if(timeline.segments.begin(), timeline.segments.end(),
                       [&](const PlenvoraStateWindow& s) { return s.window.holds(t); });
      const Result<std::size_t> found = locate_timeline_segment(timeline, t);
      // Both ways must agree on misses too, such as instants on the end date after the compiled
      // end.
      ASSERT_EQ(found.ok(), holder != timeline.segments.end()) << c.name << ' ' << t;
      if (found.ok()) {
        ASSERT_EQ(found.value(), static_cast<std::size_t>(holder - timeline.segments.begin()))
            << c.name << ' ' << t;
      }
    }
  }
}

TEST(Timeline, EmptyRangeRefusesEveryInstant) {
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_open_window(calendar, monday(0), monday(23)).ok());
  // An empty range compiles, but it holds no segments.
  const Result<PlenvoraTimeline> compiled = compile_timeline(calendar, monday(8), monday(8));
  ASSERT_TRUE(compiled.ok());
  const PlenvoraTimeline& timeline = compiled.value();
  EXPECT_TRUE(timeline.segments.empty());
  EXPECT_EQ(outcome(locate_timeline_segment(timeline, monday(8))),
            (std::variant<std::size_t, std::string>{kOutsideTimestampText}));
  EXPECT_EQ(outcome(slice_timeline(timeline, monday(8), monday(8))),
            (std::variant<std::vector<PlenvoraStateWindow>, std::string>{
                std::vector<PlenvoraStateWindow>{}}));
  // A slice reaching past the empty range is refused.
  EXPECT_EQ(outcome(slice_timeline(timeline, monday(8), monday(9))),
            (std::variant<std::vector<PlenvoraStateWindow>, std::string>{kOutsideRangeText}));
  // A zero-length slot still needs a qualifying window, so the search finds none instead of
  // failing.
  EXPECT_EQ(outcome(find_timeline_slot(timeline, monday(8), Duration::zero(), 1, std::nullopt)),
            (std::variant<std::optional<TimeWindow>, std::string>{std::nullopt}));
}

TEST_F(TimelineTest, FindsTheFirstSlot) {
  using Slot = std::optional<TimeWindow>;
  // From 10:00, 3 hours at capacity 1 do not fit before the closed hour (only 2 remain), so the
  // slot opens at 13:00. A zero duration from 12:30 lands at 13:00, the next qualifying start.
  // Minimum 0 lets the closed hour count. With -5, the whole 08:00–20:00 run merges to exactly 12
  // hours, so one nanosecond more finds nothing.
  const struct {
    Instant start;
    Duration duration;
    std::int32_t minimum;
    std::optional<Instant> search_end;
    std::variant<Slot, std::string> expected;
  } kCases[] = {
      {monday(9), hours(2), 1, std::nullopt, Slot{{monday(9), monday(11)}}},
      {monday(10), hours(3), 1, std::nullopt, Slot{{monday(13), monday(16)}}},
      {monday(8), hours(4), 1, std::nullopt, Slot{{monday(8), monday(12)}}},
      {monday(8), hours(3), 3, std::nullopt, Slot{}},
      {monday(12, 30), Duration::zero(), 1, std::nullopt, Slot{{monday(13), monday(13)}}},
      {monday(12), hours(1), 0, std::nullopt, Slot{{monday(12), monday(13)}}},
      {monday(8), hours(12), -5, std::nullopt, Slot{{monday(8), monday(20)}}},
      {monday(8), hours(12) + Duration{0, 1}, 0, std::nullopt, Slot{}},
      {monday(13), hours(3), 2, monday(16), Slot{{monday(13), monday(16)}}},
      {monday(13), hours(3), 2, monday(15), Slot{}},
      {monday(20), hours(1), 1, std::nullopt, Slot{}},
      {monday(10), hours(1), 1, monday(9), kEndBeforeStartText},
      {monday(21), hours(1), 1, std::nullopt, kEndBeforeStartText},
      {monday(7), hours(1), 1, std::nullopt, kOutsideRangeText},
      {monday(9), hours(1), 1, monday(21), kOutsideRangeText},
      {monday(7), Duration{-1, 999'999'999}, 1, monday(6), kNegativeDurationText},
  };
  // A search end of 16:00 fits 13:00–16:00 exactly, but 15:00 does not. From 20:00 nothing is
  // left, which gives no slot rather than an error, while from 21:00 the default end of 20:00 lies
  // before the start. Duration{-1, 999'999'999} is still negative, and that error wins over the
  // reversed and outside range.
  for (const auto& c : kCases) {
    EXPECT_EQ(outcome(find_timeline_slot(timeline_, c.start, c.duration, c.minimum, c.search_end)),
              c.expected)
        << c.start << " " << c.duration.seconds << " " << c.minimum;
  }
}

TEST_F(TimelineTest, SumsTheWorkingTime) {
  const struct {
    Instant start;
    Instant end;
    std::variant<Duration, std::string> expected;
  } kCases[] = {
      {monday(8), monday(20), hours(11)},
      {monday(10), monday(14), hours(3)},
      {monday(12), monday(13), Duration::zero()},
      {monday(12, 30), monday(13, 30), Duration::from_seconds(1800)},
      {monday(9), monday(11), hours(2)},
      {monday(14), monday(20), hours(6)},
      {monday(20), monday(20), Duration::zero()},
      {monday(9) + Duration{0, 5}, monday(13) + Duration{0, 7}, Duration{3 * 3600, 2}},
      {monday(14), monday(10), kEndBeforeStartText},
      {monday(7), monday(9), kOutsideRangeText},
      {monday(19), monday(21), kOutsideRangeText},
  };
  // 08:00–20:00 adds 4 hours at capacity 1 and 7 at capacity 2, making 11 and skipping the closed
  // hour. The off-grid case keeps 3 hours minus 5 ns before noon and 7 ns after 13:00, so 3 hours
  // plus 2 ns.
  for (const auto& c : kCases) {
    EXPECT_EQ(outcome(timeline_working_duration(timeline_, c.start, c.end)), c.expected)
        << c.start << " " << c.end;
  }
}

// An instant late in a leap second lies before the next midnight but measures further from an
// earlier instant. A run of qualifying segments is measured whole, as the merged window would
// be: the first part of the run alone would be long enough, the whole run is not.
TEST(Timeline, MeasuresARunOfSegmentsWhole) {
  const Instant before{Date{0}, {kSecondsPerDay - 2, 0}};                      // 23:59:58
  const Instant leap{Date{0}, {kSecondsPerDay - 1, 1'900'000'000}};            // 23:59:60.9
  const Instant after{Date{1}, {0, 500'000'000}};                              // 00:00:00.5
  PlenvoraCalendar calendar;
  ASSERT_TRUE(insert_open_window(calendar, before, after).ok());
  ASSERT_TRUE(insert_capacity_override(calendar, leap, after, 2).ok());
  // Two segments: [23:59:58, leap) at capacity 1 and [leap, 00:00:00.5) at capacity 2. Both
  // qualify at minimum 1, so they form one run.
  const Result<PlenvoraTimeline> timeline =
      compile_timeline(calendar, before - hours(1), after + hours(1));
  ASSERT_TRUE(timeline.ok());
  // The first segment alone measures 2.9 s, yet the whole run, which ends later, measures only 2.5
  // s.
  ASSERT_EQ(leap - before, (Duration{2, 900'000'000}));
  ASSERT_EQ(after - before, (Duration{2, 500'000'000}));
  // 2.8 s would fit the first segment but not the run, so there is no slot.
  EXPECT_EQ(outcome(find_timeline_slot(timeline.value(), before, Duration{2, 800'000'000}, 1,
                                       std::nullopt)),
            (std::variant<std::optional<TimeWindow>, std::string>(std::nullopt)));
  // 2.4 s fits the run and starts at its beginning.
  EXPECT_EQ(outcome(find_timeline_slot(timeline.value(), before, Duration{2, 400'000'000}, 1,
                                       std::nullopt)),
            (std::variant<std::optional<TimeWindow>, std::string>(
                TimeWindow{before, before + Duration{2, 400'000'000}})));
  // The working total over the whole range is also 2.5 s, the span from 23:59:58 to 00:00:00.5.
  EXPECT_EQ(outcome(timeline_working_duration(timeline.value(), before - hours(1),
                                              after + hours(1))),
            (std::variant<Duration, std::string>(Duration{2, 500'000'000})));
}

}  // namespace
}  // namespace plenvora
