#include "engine/working_duration.h"

#include <gtest/gtest.h>

#include "engine/capacity.h"
#include "engine/range_queries.h"
#include "engine/work_search.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

// The working time as the capacity timeline gives it: the total length of its segments above 0.
Duration timeline_total(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  const std::vector<PlenvoraStateWindow> segments =
      build_capacity_timeline(calendar, range.start, range.end).value();
  Duration total = Duration::zero();
  for (const PlenvoraStateWindow& s : segments) {
    if (s.capacity > 0) total = total + s.window.length();
  }
  return total;
}

// Ranges within the generated items' three weeks and ranges running up to a year past them, so
// that the weekly repetition is crossed many times.
TEST(WorkingDuration, AgreesWithTheCapacityTimeline) {
  CalendarGenerator gen(11);
  for (int i = 0; i < 3000; ++i) {
    const PlenvoraCalendar calendar = gen.calendar();
    TimeWindow range = gen.range();
    if (gen.below(3) == 0) range.end = range.end + Duration::from_seconds(1800 * gen.below(17520));
    const Result<Duration> sum = sum_working_duration(calendar, range.start, range.end);
    ASSERT_TRUE(sum.ok());
    ASSERT_EQ(sum.value(), timeline_total(calendar, range)) << i << ' ' << range;
  }
}

TEST(WorkingDuration, ShortcutTakesTheWeeklyRulesOverAYear) {
  PlenvoraCalendar calendar = office_calendar();
  for (std::uint8_t day = 1; day <= 5; ++day)
    (void)insert_break_rule(calendar, day, hm(12), hm(13));
  (void)insert_holiday(calendar, day_at(3, 0).date);
  (void)insert_capacity_override(calendar, day_at(8, 10), day_at(8, 11), 0);
  const TimeWindow year{day_at(1, 10, 30), day_at(366, 15)};
  const std::optional<Duration> sum = sum_simple_working_duration(calendar, year.start, year.end);
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(*sum, timeline_total(calendar, year));
}

// Thousands of pieces from Sunday midnight to late on Saturday, each nearly a week of rules long:
// their partial weeks add up past what a plain count of nanoseconds holds.
TEST(WorkingDuration, SumOfManyLongPiecesStaysExact) {
  PlenvoraCalendar calendar;
  for (std::uint8_t day = 0; day <= 6; ++day) (void)insert_open_rule(calendar, day, hm(0), hm(23));
  const Instant sunday = day_at(0, 0) - Duration::from_seconds(86400 * day_at(0, 0).date.weekday());
  constexpr std::int64_t kWeeks = 17000;
  for (std::int64_t week = 0; week < kWeeks; ++week) {
    const Instant saturday = sunday + Duration::from_seconds(86400 * (7 * week + 6));
    (void)insert_closed_window(calendar, saturday + Duration::from_seconds(22 * 3600 + 1800),
                               saturday + Duration::from_seconds(86400));
  }
  const TimeWindow range{sunday, sunday + Duration::from_seconds(86400 * 7 * kWeeks)};
  const std::optional<Duration> sum = sum_simple_working_duration(calendar, range.start, range.end);
  ASSERT_TRUE(sum.has_value());
  EXPECT_EQ(*sum, timeline_total(calendar, range));
}

// The trace walks the working windows chunk by chunk; the addition takes whole weeks at once.
// Durations and search ends reach from within a day to months past the generated items.
TEST(WorkingDuration, AdditionAgreesWithTheChunkedWalk) {
  CalendarGenerator gen(40);
  for (int i = 0; i < 3000; ++i) {
    const PlenvoraCalendar calendar = gen.simple();
    // Starts up to weeks before the items, so that the stretches the items are gathered in end
    // among them.
    const Instant start = gen.instant() - Duration::from_seconds(86400 * gen.below(40));
    const Duration work = gen.below(2) == 0
                              ? Duration::from_seconds(1800 * (1 + gen.below(48 * 30)))
                              : make_duration(gen.below(3'000'000), gen.below(1'000'000'000));
    std::optional<Instant> until;
    if (gen.below(3) != 0) until = start + Duration::from_seconds(1800 * gen.below(48 * 400));
    const Result<Instant> sum = advance_work_duration(calendar, start, work, until);
    const Result<WorkingTimeTrace> walk = build_work_trace(calendar, start, work, until);
    ASSERT_EQ(sum.ok(), walk.ok()) << i;
    if (sum.ok()) {
      ASSERT_EQ(sum.value(), walk.value().result) << i;
    } else {
      ASSERT_EQ(sum.error().message, walk.error().message) << i;
    }
  }
}

TEST(WorkingDuration, AdditionShortcutTakesTheWeeklyRulesOverAYear) {
  PlenvoraCalendar calendar = office_calendar();
  for (std::uint8_t day = 1; day <= 5; ++day)
    (void)insert_break_rule(calendar, day, hm(12), hm(13));
  (void)insert_holiday(calendar, day_at(3, 0).date);
  const TimeWindow year{day_at(1, 10, 30), day_at(366, 15)};
  for (const Duration work : {hours(40), hours(1800), hours(1900)}) {
    const Result<WorkingTimeTrace> walk = build_work_trace(calendar, year.start, work, year.end);
    const std::optional<WorkEnd> found =
        advance_simple_working_time(calendar, year.start, work, year.end);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->end, walk.ok() ? std::optional<Instant>(walk.value().result) : std::nullopt);
  }
}

// Where one week of rules does not stand for every other, for the sum and the addition: the last
// date of the date range, on which an overnight rule has no next day to run into, and rule times
// that carry a leap second read from text, which sort before the next day but reach into it.
TEST(WorkingDuration, AgreesWhereTheWeeksDifferFromEachOther) {
  const Date last{Date::kMaxDays};
  PlenvoraCalendar overnight;
  (void)insert_open_rule(overnight, last.weekday(), hm(22), hm(6));
  PlenvoraCalendar leap;
  (void)insert_open_rule(leap, 1, hm(9), TimeOfDay{86399, 1'500'000'000});
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    TimeWindow range;
  } kCases[] = {
      {"overnight rule on the last date",
       overnight,
       {at(Date{last.days - 14}, hm(0)), at(last, hm(23))}},
      {"range starting inside a leap second's reach",
       leap,
       {day_at(2, 0, 0, 0, 200'000'000), day_at(30, 0)}},
  };
  for (const auto& c : kCases) {
    const Result<Duration> sum = sum_working_duration(c.calendar, c.range.start, c.range.end);
    ASSERT_TRUE(sum.ok()) << c.name;
    EXPECT_EQ(sum.value(), timeline_total(c.calendar, c.range)) << c.name;
    const Result<Instant> end =
        advance_work_duration(c.calendar, c.range.start, sum.value(), c.range.end);
    ASSERT_TRUE(end.ok()) << c.name;
    EXPECT_EQ(end.value(),
              build_work_trace(c.calendar, c.range.start, sum.value(), c.range.end).value().result)
        << c.name;
  }
}

}  // namespace
}  // namespace plenvora
