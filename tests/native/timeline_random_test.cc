/*
 * Compares compiled timelines with answers taken straight from the calendar, on random calendars
 * built from fixed seeds, so every failure can be reproduced and its round number is reported.
 * CalendarGenerator draws rules, windows, overrides, entries and default capacities on a
 * quarter-hour grid, and sometimes combines them into composites. The first test checks segments,
 * lookups and slices. The second checks the running-total working time and the slot search against
 * reference versions built on slice_timeline, using leap-second instants, both ends of the date
 * range, and queries that fall outside the range or are reversed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/capacity.h"
#include "engine/timeline.h"
#include "engine_fixtures.h"

namespace plenvora {
namespace {

// Seconds in a quarter hour; 96 quarters make a day.
constexpr std::uint32_t kQuarter = 900;
constexpr int kQuartersInSpan = 10 * 96;  // ten days from Monday 00:00

// Random calendars whose item boundaries lie on a quarter-hour grid from the base instant, so
// that boundaries often coincide and neighbouring items touch.
class CalendarGenerator {
 public:
  explicit CalendarGenerator(std::uint32_t seed, Instant base = day_at(1, 0))
      : rng_(seed), base_(base) {}

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  Instant quarter(int index) const {
    return base_ + Duration::from_seconds(static_cast<std::int64_t>(index) * kQuarter);
  }
  // Any grid instant in the span, its closing instant included.
  Instant instant() { return quarter(uniform(0, kQuartersInSpan)); }

  // Always non-empty: the start lies before the last grid point and the end is 1 to 200 quarters
  // later, capped at the span's end, so a window is at most 50 hours long.
  TimeWindow window() {
    const int start = uniform(0, kQuartersInSpan - 1);
    return {quarter(start), quarter(std::min(kQuartersInSpan, start + uniform(1, 200)))};
  }

  // Whole quarter hours from 00:00 to 23:45, with no nanoseconds.
  TimeOfDay time_of_day() { return {static_cast<std::uint32_t>(uniform(0, 95)) * kQuarter, 0}; }

  PlenvoraCalendar simple() {
    PlenvoraCalendar calendar;
    for (int i = uniform(0, 6); i > 0; --i) add_rule(calendar, insert_open_rule);
    for (int i = uniform(0, 3); i > 0; --i) add_rule(calendar, insert_break_rule);
    for (int i = uniform(0, 3); i > 0; --i) {
      const TimeWindow w = window();
      EXPECT_TRUE(insert_open_window(calendar, w.start, w.end).ok());
    }
    for (int i = uniform(0, 2); i > 0; --i) {
      const TimeWindow w = window();
      EXPECT_TRUE(insert_closed_window(calendar, w.start, w.end).ok());
    }
    for (int i = uniform(0, 3); i > 0; --i) {
      const TimeWindow w = window();
      EXPECT_TRUE(insert_capacity_override(calendar, w.start, w.end, uniform(0, 4)).ok());
    }
    for (int i = uniform(0, 4); i > 0; --i) {
      const TimeWindow w = window();
      const auto kind = static_cast<std::uint8_t>(uniform(0, 3));  // 3: a kind without meaning
      EXPECT_TRUE(
          upsert_entry(calendar, "e" + std::to_string(i), kind, w.start, w.end, uniform(0, 4))
              .ok());
    }
    EXPECT_TRUE(store_default_capacity(calendar, uniform(0, 3)).ok());
    return calendar;
  }

  // Three times in four this gives a single calendar, otherwise a composite of two or three simple
  // ones.
  PlenvoraCalendar any() {
    if (uniform(0, 3) != 0) return simple();
    PlenvoraCalendar composite;
    for (int i = uniform(2, 3); i > 0; --i) composite.components.push_back(simple());
    return composite;
  }

 private:
  template <class Insert>
  void add_rule(PlenvoraCalendar& calendar, Insert insert) {
    const TimeOfDay start = time_of_day();
    TimeOfDay end = time_of_day();
    // A rule from a time to itself is avoided by moving the end one quarter later, wrapping at the
    // day length so that 23:45 becomes 00:00.
    if (end == start) end.seconds = (start.seconds + kQuarter) % kSecondsPerDay;
    EXPECT_TRUE(insert(calendar, static_cast<std::uint8_t>(uniform(0, 6)), start, end).ok());
  }

  std::mt19937 rng_;
  Instant base_;
};

// A compiled timeline answers like the calendar: the capacity at every grid instant and just
// before it, and the segments of every sub-range.
TEST(TimelineRandom, AgreesWithTheCalendar) {
  // The same seed gives the same 300 calendars on every run.
  CalendarGenerator gen(20240108);
  for (int round = 0; round < 300; ++round) {
    const PlenvoraCalendar calendar = gen.any();
    int first = gen.uniform(0, kQuartersInSpan);
    int last = gen.uniform(0, kQuartersInSpan);
    // Ordering the ends keeps the range valid; equal ends give an empty timeline.
    if (last < first) std::swap(first, last);
    const Result<PlenvoraTimeline> compiled =
        compile_timeline(calendar, gen.quarter(first), gen.quarter(last));
    ASSERT_TRUE(compiled.ok());
    const PlenvoraTimeline& timeline = compiled.value();
    EXPECT_EQ(timeline.segments,
              build_capacity_timeline(calendar, timeline.start, timeline.end).value());

    for (int q = first; q < last; ++q) {
      // Each quarter's first instant and its last nanosecond, so both sides of every boundary are
      // checked.
      for (const Instant t : {gen.quarter(q), gen.quarter(q + 1) - Duration{0, 1}}) {
        const Result<std::size_t> i = locate_timeline_segment(timeline, t);
        ASSERT_TRUE(i.ok()) << round << " " << q;
        ASSERT_TRUE(timeline.segments[i.value()].window.holds(t)) << round << " " << q;
        ASSERT_EQ(timeline.segments[i.value()].capacity, capacity_at(calendar, t))
            << round << " " << q;
      }
    }
    // The compiled range is half-open: its end and the nanosecond before its start are refused.
    EXPECT_FALSE(locate_timeline_segment(timeline, timeline.end).ok());
    EXPECT_FALSE(locate_timeline_segment(timeline, timeline.start - Duration{0, 1}).ok());

    for (int s = 0; s < 10; ++s) {
      int a = gen.uniform(first, last);
      int b = gen.uniform(first, last);
      if (b < a) std::swap(a, b);
      // Starts off the grid too, cutting into a segment.
      const Instant start = a > first && a < b ? gen.quarter(a) + Duration{0, 7} : gen.quarter(a);
      const Instant end = gen.quarter(b);
      const Result<std::vector<PlenvoraStateWindow>> slice = slice_timeline(timeline, start, end);
      ASSERT_TRUE(slice.ok()) << round;
      ASSERT_EQ(slice.value(), build_capacity_timeline(calendar, start, end).value())
          << round << " " << a << " " << b;
    }
  }
}

// The answers as the slice gives them: the working pieces added up, and the first merged window
// of qualifying pieces that is long enough.
Result<Duration> plain_working_duration(const PlenvoraTimeline& timeline, const Instant& start,
                                        const Instant& end) {
  Result<std::vector<PlenvoraStateWindow>> pieces = slice_timeline(timeline, start, end);
  // Range errors come from the slice unchanged, so the fast and plain error texts can be compared.
  if (!pieces.ok()) return std::move(pieces).error();
  return working_duration(pieces.value());
}

Result<std::optional<TimeWindow>> plain_first_slot(const PlenvoraTimeline& timeline,
                                                   const Instant& start, const Duration& duration,
                                                   std::int32_t minimum, const Instant& end) {
  // The duration is checked before the range, so a negative duration wins over any range error.
  if (duration.is_negative()) return value_error(std::string(kNegativeDuration));
  Result<std::vector<PlenvoraStateWindow>> pieces = slice_timeline(timeline, start, end);
  if (!pieces.ok()) return std::move(pieces).error();
  for (const TimeWindow& w :
       normalize_windows(keep_timeline_capacity_at_least(std::move(pieces).value(), minimum))) {
    // A zero duration is placed at the start of the first qualifying window, not at the requested
    // start, and that window must exist; with none, the loop falls through to an empty result.
    if (duration.is_zero()) return std::optional<TimeWindow>(TimeWindow{w.start, w.start});
    if (w.length() >= duration) {
      return std::optional<TimeWindow>(TimeWindow{w.start, w.start + duration});
    }
  }
  return std::optional<TimeWindow>();
}

template <class T>
void expect_same(const Result<T>& fast, const Result<T>& plain, int round) {
  // Success must agree first; then the values, or the error kind and message, must match.
  ASSERT_EQ(fast.ok(), plain.ok()) << round;
  if (fast.ok()) {
    EXPECT_EQ(fast.value(), plain.value()) << round;
  } else {
    EXPECT_EQ(fast.error().kind, plain.error().kind) << round;
    EXPECT_EQ(fast.error().message, plain.error().message) << round;
  }
}

// An instant inside the leap second that ends the day of the given instant.
Instant leap_second_of(const Instant& t, int nanos) {
  // The last second of the day with a nanosecond field between one and two seconds writes an
  // instant inside that day's leap second.
  return {t.date, {kSecondsPerDay - 1, static_cast<std::uint32_t>(kNanosPerSecond + nanos)}};
}

// The running totals and the slot search that stops at its answer agree with the slice on
// timelines in the middle of the date range and at both of its ends, with items and query
// ranges that begin or end inside leap seconds (where a later instant can measure a shorter
// span), and on ranges that reach outside the compiled one.
TEST(TimelineRandom, RunningTotalsAndSlotSearchAgreeWithTheSlice) {
  // A Monday, the first date of the range, and ten days before the last date, so that base's grid
  // runs up to the last date's midnight.
  const Instant bases[] = {
      day_at(1, 0),
      {Date{Date::kMinDays}, {0, 0}},
      {Date{Date::kMaxDays - 10}, {0, 0}},
  };
  // The final nanosecond of the last date, used as the end instead of that date's midnight when
  // the grid reaches it.
  const Instant last_instant{Date{Date::kMaxDays},
                             {kSecondsPerDay - 1, static_cast<std::uint32_t>(kNanosPerSecond - 1)}};
  int round = 0;
  for (const Instant& base : bases) {
    // Each base gets its own seed, since round has advanced by 200 for every base before it.
    CalendarGenerator gen(20261215 + round, base);
    for (int n = 0; n < 200; ++n, ++round) {
      PlenvoraCalendar calendar = gen.simple();
      for (int i = gen.uniform(0, 3); i > 0; --i) {
        const Instant leap = leap_second_of(gen.instant(), gen.uniform(0, 999'999'999));
        // Sometimes just after the next midnight: measured from before the leap second, such an
        // instant lies closer than the leap second's later part.
        const bool last_day = leap.date.days == Date::kMaxDays;
        const Instant other =
            last_day || gen.uniform(0, 1) == 0
                ? gen.instant()
                : Instant{{leap.date.days + 1},
                          {0, static_cast<std::uint32_t>(gen.uniform(0, 999'999'999))}};
        const TimeWindow w = other < leap ? TimeWindow{other, leap} : TimeWindow{leap, other};
        // An equal pair would make an empty window, so it is skipped.
        if (w.is_empty()) continue;
        const bool capacity = gen.uniform(0, 1) == 0;
        ASSERT_TRUE(
            (capacity ? insert_capacity_override(calendar, w.start, w.end, gen.uniform(0, 4))
                      : insert_open_window(calendar, w.start, w.end))
                .ok());
      }
      // One time in four the calendar becomes a composite with another random one.
      if (gen.uniform(0, 3) == 0) calendar = compose({std::move(calendar), gen.any()});
      int first = gen.uniform(0, kQuartersInSpan);
      int last = gen.uniform(0, kQuartersInSpan);
      if (last < first) std::swap(first, last);
      // Only on the base near the end of the date range is the top of the grid replaced by the
      // final instant.
      const Instant end =
          last == kQuartersInSpan && &base == &bases[2] ? last_instant : gen.quarter(last);
      const Result<PlenvoraTimeline> compiled = compile_timeline(calendar, gen.quarter(first), end);
      ASSERT_TRUE(compiled.ok()) << round;
      const PlenvoraTimeline& timeline = compiled.value();
      // Most choices draw from the whole span, not just the compiled range, so many queries fall
      // outside it and exercise the errors.
      const auto pick = [&] {
        switch (gen.uniform(0, 6)) {
          case 0:
            return leap_second_of(gen.instant(), gen.uniform(0, 999'999'999));
          case 1:  // within two seconds before a leap second
            // Second kSecondsPerDay - 2 is 23:59:58, plus a random fraction.
            return Instant{gen.instant().date,
                           {kSecondsPerDay - 2,
                            static_cast<std::uint32_t>(gen.uniform(0, 999'999'999))}};
          case 2:
            return gen.instant() + Duration{0, gen.uniform(1, 999'999'999)};
          case 3:
            // Exactly at either end of the compiled range.
            return gen.uniform(0, 1) == 0 ? timeline.start : timeline.end;
          default:
            return gen.quarter(gen.uniform(first, last));
        }
      };
      for (int q = 0; q < 20; ++q) {
        Instant a = pick();
        Instant b = pick();
        // A reversed pair is kept one time in eight, which exercises the end-before-start error.
        if (b < a && gen.uniform(0, 7) != 0) std::swap(a, b);
        expect_same(timeline_working_duration(timeline, a, b),
                    plain_working_duration(timeline, a, b), round);
        const int kind = gen.uniform(0, 9);
        // One in ten is negative and three in ten last under three seconds with random
        // nanoseconds. The rest are whole quarter hours up to 20 hours.
        const Duration duration =
            kind == 0   ? Duration{-1, 0}
            : kind <= 3 ? Duration{gen.uniform(0, 2), gen.uniform(0, 999'999'999)}
                        : Duration{900 * gen.uniform(0, 80), 0};
        // Minimums from -1 to 4, so some searches accept zero-capacity pieces.
        const std::int32_t minimum = gen.uniform(-1, 4);
        const std::optional<Instant> search_end =
            gen.uniform(0, 2) == 0 ? std::nullopt : std::optional<Instant>(b);
        expect_same(
            find_timeline_slot(timeline, a, duration, minimum, search_end),
            plain_first_slot(timeline, a, duration, minimum, search_end.value_or(timeline.end)),
            round);
      }
    }
  }
}

}  // namespace
}  // namespace plenvora
