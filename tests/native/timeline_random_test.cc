#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "engine/capacity.h"
#include "engine/timeline.h"
#include "engine_fixtures.h"

namespace plenvora {
namespace {

constexpr std::uint32_t kQuarter = 900;
constexpr int kQuartersInSpan = 10 * 96;  // ten days from Monday 00:00

// Random calendars whose item boundaries lie on a quarter-hour grid, so that boundaries often
// coincide and neighbouring items touch.
class CalendarGenerator {
 public:
  explicit CalendarGenerator(std::uint32_t seed) : rng_(seed) {}

  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  Instant quarter(int index) const {
    return day_at(1, 0) + Duration::from_seconds(static_cast<std::int64_t>(index) * kQuarter);
  }
  Instant instant() { return quarter(uniform(0, kQuartersInSpan)); }

  TimeWindow window() {
    const int start = uniform(0, kQuartersInSpan - 1);
    return {quarter(start), quarter(std::min(kQuartersInSpan, start + uniform(1, 200)))};
  }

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
    if (end == start) end.seconds = (start.seconds + kQuarter) % kSecondsPerDay;
    EXPECT_TRUE(insert(calendar, static_cast<std::uint8_t>(uniform(0, 6)), start, end).ok());
  }

  std::mt19937 rng_;
};

// A compiled timeline answers like the calendar: the capacity at every grid instant and just
// before it, and the segments of every sub-range.
TEST(TimelineRandom, AgreesWithTheCalendar) {
  CalendarGenerator gen(20240108);
  for (int round = 0; round < 300; ++round) {
    const PlenvoraCalendar calendar = gen.any();
    int first = gen.uniform(0, kQuartersInSpan);
    int last = gen.uniform(0, kQuartersInSpan);
    if (last < first) std::swap(first, last);
    const Result<PlenvoraTimeline> compiled =
        compile_timeline(calendar, gen.quarter(first), gen.quarter(last));
    ASSERT_TRUE(compiled.ok());
    const PlenvoraTimeline& timeline = compiled.value();
    EXPECT_EQ(timeline.segments,
              build_capacity_timeline(calendar, timeline.start, timeline.end).value());

    for (int q = first; q < last; ++q) {
      for (const Instant t : {gen.quarter(q), gen.quarter(q + 1) - Duration{0, 1}}) {
        const Result<std::size_t> i = locate_timeline_segment(timeline, t);
        ASSERT_TRUE(i.ok()) << round << " " << q;
        ASSERT_TRUE(timeline.segments[i.value()].window.holds(t)) << round << " " << q;
        ASSERT_EQ(timeline.segments[i.value()].capacity, capacity_at(calendar, t))
            << round << " " << q;
      }
    }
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

}  // namespace
}  // namespace plenvora
