/*
 * Tests the capacity timeline and capacity_at. It covers range checks, table cases for precedence
 * among open rules, capacity windows, entries and composites, deep composites, and overnight rules
 * at the ends of the date range. Seeded random calendars are also compared with a plain evaluation
 * and with capacity_at. An expected timeline is a list of half-open segments that cover the range,
 * with equal neighbours merged.
 */
#include "engine/capacity.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/instant_queries.h"
#include "engine_fixtures.h"
#include "plain_evaluation.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

using Segments = std::vector<PlenvoraStateWindow>;

// The largest int32 capacity; a composite of two members at that value must still report it
// unchanged.
constexpr std::int32_t kMaxCapacity = std::numeric_limits<std::int32_t>::max();

// One weekly rule on day from hour from to hour to, with capacity as the default that the open
// time takes.
PlenvoraCalendar open_hours(std::uint8_t day, int from, int to, std::int32_t capacity) {
  PlenvoraCalendar c;
  c.open_rules.push_back({day, hm(from), hm(to)});
  c.default_capacity = capacity;
  return c;
}

TEST(CapacityTimeline, RangeChecks) {
  const PlenvoraCalendar simple = office_calendar();
  const PlenvoraCalendar composite = pair(office_calendar(), office_calendar());
  // The same checks run for a simple calendar and a composite: an empty range gives no segments,
  // and an end before the start is a ValueError.
  for (const PlenvoraCalendar* c : {&simple, &composite}) {
    auto empty = build_capacity_timeline(*c, day_at(1, 9), day_at(1, 9));
    ASSERT_TRUE(empty.ok());
    EXPECT_TRUE(empty.value().empty());
    expect_error(build_capacity_timeline(*c, day_at(1, 10), day_at(1, 9)), ErrorKind::kValueError,
                 "End must be greater than or equal to start.");
  }
}

// Monday, 00:00 to 24:00 unless a case says otherwise.
TEST(CapacityTimeline, Cases) {
  // The expectations follow from office_calendar being open from 9:00 to 17:00 at capacity 1 on
  // this day, as the second case shows.
  const struct {
    const char* name;
    PlenvoraCalendar calendar;
    TimeWindow range;
    Segments expected;
  } kCases[] = {
      {"nothing opens", PlenvoraCalendar{}, {day_at(1, 0), day_at(2, 0)},
       {{{day_at(1, 0), day_at(2, 0)}, 0}}},
      {"open hours with the default capacity", office_calendar(), {day_at(1, 0), day_at(2, 0)},
       {{{day_at(1, 0), day_at(1, 9)}, 0},
        {{day_at(1, 9), day_at(1, 17)}, 1},
        {{day_at(1, 17), day_at(2, 0)}, 0}}},
      {"default capacity 0 merges with the closed spans", open_hours(1, 9, 17, 0),
       {day_at(1, 0), day_at(2, 0)}, {{{day_at(1, 0), day_at(2, 0)}, 0}}},
      {"the later capacity window wins where both hold",
       [] {
         PlenvoraCalendar c = office_calendar();
         // From 12:00 to 14:00 both windows hold and the later one, 3, wins, so 5 shows only from
         // 10:00 to 12:00 and 3 from 12:00 to 16:00.
         c.capacity_windows.push_back({{day_at(1, 10), day_at(1, 14)}, 5});
         c.capacity_windows.push_back({{day_at(1, 12), day_at(1, 16)}, 3});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{{day_at(1, 0), day_at(1, 9)}, 0},
        {{day_at(1, 9), day_at(1, 10)}, 1},
        {{day_at(1, 10), day_at(1, 12)}, 5},
        {{day_at(1, 12), day_at(1, 16)}, 3},
        {{day_at(1, 16), day_at(1, 17)}, 1},
        {{day_at(1, 17), day_at(2, 0)}, 0}}},
      {"an earlier window inside a later one is hidden",
       [] {
         PlenvoraCalendar c = office_calendar();
         c.capacity_windows.push_back({{day_at(1, 11), day_at(1, 12)}, 5});
         // The later window covers the earlier one completely, so capacity 5 never appears.
         c.capacity_windows.push_back({{day_at(1, 10), day_at(1, 16)}, 3});
         return c;
       }(),
       {day_at(1, 9), day_at(1, 17)},
       {{{day_at(1, 9), day_at(1, 10)}, 1},
        {{day_at(1, 10), day_at(1, 16)}, 3},
        {{day_at(1, 16), day_at(1, 17)}, 1}}},
      {"a Capacity entry beats a capacity window; other kinds set nothing",
       [] {
         PlenvoraCalendar c = office_calendar();
         // The Capacity entry wins over the window of the same span even though the window is
         // pushed later. Entry x, of kind 7, sets no capacity despite its 9.
         c.entries.push_back({"e", {day_at(1, 10), day_at(1, 12)}, 7, kEntryCapacity});
         c.entries.push_back({"x", {day_at(1, 10), day_at(1, 16)}, 9, 7});
         c.capacity_windows.push_back({{day_at(1, 10), day_at(1, 12)}, 4});
         return c;
       }(),
       {day_at(1, 9), day_at(1, 17)},
       {{{day_at(1, 9), day_at(1, 10)}, 1},
        {{day_at(1, 10), day_at(1, 12)}, 7},
        {{day_at(1, 12), day_at(1, 17)}, 1}}},
      {"windows outside open time or the range change nothing; one crossing the start is clipped",
       [] {
         PlenvoraCalendar c = office_calendar();
         // This window reaches back to day 0 and is clipped to the range start, 9:30, giving
         // [9:30, 10:00) at 4. The other two lie in closed hours or outside the range.
         c.capacity_windows.push_back({{day_at(0, 0), day_at(1, 10)}, 4});
         c.capacity_windows.push_back({{day_at(1, 18), day_at(1, 19)}, 9});
         c.capacity_windows.push_back({{day_at(2, 9), day_at(2, 10)}, 9});
         return c;
       }(),
       {day_at(1, 9, 30), day_at(1, 12)},
       {{{day_at(1, 9, 30), day_at(1, 10)}, 4}, {{day_at(1, 10), day_at(1, 12)}, 1}}},
      {"a capacity 0 override joins the closed span before it",
       [] {
         PlenvoraCalendar c = office_calendar();
         // Capacity 0 from 9:00 equals the closed capacity before it, so [0:00, 9:00) and [9:00,
         // 10:00) merge into one segment.
         c.capacity_windows.push_back({{day_at(1, 9), day_at(1, 10)}, 0});
         return c;
       }(),
       {day_at(1, 0), day_at(1, 12)},
       {{{day_at(1, 0), day_at(1, 10)}, 0}, {{day_at(1, 10), day_at(1, 12)}, 1}}},
      {"composite: the minimum, 0 where either is closed",
       pair(open_hours(1, 9, 17, 4), open_hours(1, 12, 20, 2)),
       {day_at(1, 0), day_at(2, 0)},
       {{{day_at(1, 0), day_at(1, 12)}, 0},
        {{day_at(1, 12), day_at(1, 17)}, 2},
        {{day_at(1, 17), day_at(2, 0)}, 0}}},
      {"composite: equal neighbours merge across component boundaries",
       [] {
         PlenvoraCalendar a = open_hours(1, 9, 17, 4);
         // a has 3 and then 4, while b has 2 throughout; the minimum is 2 on both sides of 13:00,
         // so no boundary appears there.
         a.capacity_windows.push_back({{day_at(1, 9), day_at(1, 13)}, 3});
         return pair(std::move(a), open_hours(1, 9, 17, 2));
       }(),
       {day_at(1, 9), day_at(1, 17)},
       {{{day_at(1, 9), day_at(1, 17)}, 2}}},
      {"nested composite",
       pair(pair(open_hours(1, 8, 17, 3), open_hours(1, 9, 18, 5)), open_hours(1, 10, 16, 4)),
       {day_at(1, 8), day_at(1, 18)},
       {{{day_at(1, 8), day_at(1, 10)}, 0},
        {{day_at(1, 10), day_at(1, 16)}, 3},
        {{day_at(1, 16), day_at(1, 18)}, 0}}},
      {"composite of the largest capacities",
       pair(open_hours(1, 9, 17, kMaxCapacity), open_hours(1, 9, 17, kMaxCapacity)),
       {day_at(1, 9), day_at(1, 17)},
       {{{day_at(1, 9), day_at(1, 17)}, kMaxCapacity}}},
  };
  for (const auto& c : kCases) {
    auto timeline = build_capacity_timeline(c.calendar, c.range.start, c.range.end);
    ASSERT_TRUE(timeline.ok()) << c.name;
    EXPECT_EQ(timeline.value(), c.expected) << c.name;
  }
}

TEST(CapacityAt, Cases) {
  // default_capacity is left unset, and the open cases below expect 1 from it.
  PlenvoraCalendar overnight;
  // A rule for day 1 from 22:00 runs past midnight into the next day until 6:00, and its end is
  // exclusive.
  overnight.open_rules.push_back({1, hm(22), hm(6)});
  PlenvoraCalendar layered = office_calendar();
  // At 9:00 only this window holds, giving 5; at 10:00 the later window gives 3. At 11:00 the
  // Capacity entry's 8 beats the window of 2 pushed after it. The kind-7 entry changes nothing,
  // and the Closed entry closes 16:00 to 17:00 despite its capacity 4.
  layered.capacity_windows.push_back({{day_at(1, 9), day_at(1, 17)}, 5});
  layered.capacity_windows.push_back({{day_at(1, 10), day_at(1, 12)}, 3});
  layered.entries.push_back({"e", {day_at(1, 11), day_at(1, 12)}, 8, kEntryCapacity});
  layered.capacity_windows.push_back({{day_at(1, 11), day_at(1, 12)}, 2});
  layered.entries.push_back({"x", {day_at(1, 9), day_at(1, 17)}, 0, 7});
  layered.entries.push_back({"shut", {day_at(1, 16), day_at(1, 17)}, 4, kEntryClosed});
  // The first member is open from 9:00 to 10:00 but with capacity 0, so the minimum is 0 even
  // though the second member offers 4.
  const PlenvoraCalendar zero_first = pair(open_hours(1, 9, 10, 0), open_hours(1, 9, 17, 4));
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    Instant instant;
    std::int32_t expected;
  } kCases[] = {
      {"overnight, last moment of the morning", overnight, day_at(2, 5, 59, 59, 999'999'999), 1},
      {"overnight, at its end", overnight, day_at(2, 6), 0},
      {"overnight, before its start", overnight, day_at(1, 21, 59, 59), 0},
      {"overnight, at its start", overnight, day_at(1, 22), 1},
      {"at the end of an open rule", layered, day_at(1, 17), 0},
      {"the only covering capacity window", layered, day_at(1, 9), 5},
      {"the later of two capacity windows", layered, day_at(1, 10), 3},
      {"a Capacity entry beats later capacity windows", layered, day_at(1, 11), 8},
      {"a Closed entry closes", layered, day_at(1, 16), 0},
      {"composite: first component closed", zero_first, day_at(1, 9), 0},
      {"composite: minimum", pair(open_hours(1, 9, 17, 6), open_hours(1, 9, 17, 4)), day_at(1, 12),
       4},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(capacity_at(c.calendar, c.instant), c.expected) << c.name;
  }
}

// Repeated two-component composition, as chained composition of Python calendars builds it.
TEST(CapacityComposite, DeepNestingStaysOffTheNativeStack) {
  PlenvoraCalendar composite = open_hours(1, 9, 17, 3);
  const PlenvoraCalendar other = open_hours(1, 10, 18, 2);
  // Each round makes the previous composite the first member of a new pair with other, giving
  // 100,000 levels. These are open together only from 10:00 to 17:00, at the smaller capacity 2.
  for (int i = 0; i < 100'000; ++i) composite = pair(std::move(composite), other);
  // At 9:30 other is still closed, so the minimum is 0.
  EXPECT_EQ(capacity_at(composite, day_at(1, 9, 30)), 0);
  EXPECT_EQ(capacity_at(composite, day_at(1, 12)), 2);
  auto timeline = build_capacity_timeline(composite, day_at(1, 8), day_at(1, 20));
  ASSERT_TRUE(timeline.ok());
  const Segments expected = {{{day_at(1, 8), day_at(1, 10)}, 0},
                             {{day_at(1, 10), day_at(1, 17)}, 2},
                             {{day_at(1, 17), day_at(1, 20)}, 0}};
  EXPECT_EQ(timeline.value(), expected);
}

// An overnight rule's window needs the day after its own, so at the ends of the date range there
// are windows that no date can hold: the evening part on the last date and the morning part of
// the day before the first date. capacity_at and the timeline both leave them out, and so does a
// composite, whose pieces take capacity_at of their members: A, open from 22:00 on the last date
// by its overnight rule but closed up to 22:30, and B, open throughout with capacity 2 from 22:30,
// have no transition at 22:30.
TEST(CapacityTimeline, OvernightRulesAtTheEndsOfTheDateRange) {
  const Date first{Date::kMinDays};
  const Date last{Date::kMaxDays};
  // The last nanosecond of the last date, since the following midnight has no date to hold it.
  const Instant end_of_range = at(last, {86399, 999'999'999});
  PlenvoraCalendar overnight;
  // The weekday before the first date, whose overnight rule would open the first date's morning.
  overnight.open_rules.push_back({static_cast<std::uint8_t>((first.weekday() + 6) % 7), hm(22), hm(6)});
  overnight.open_rules.push_back({last.weekday(), hm(22), hm(6)});
  PlenvoraCalendar a;
  a.open_rules.push_back({last.weekday(), hm(22), hm(6)});
  a.closed_windows.push_back({at(last, hm(0)), at(last, hm(22, 30))});
  PlenvoraCalendar b;
  b.default_capacity = 2;
  // b is open from a week before the last date to the range end, at capacity 2.
  b.open_windows.push_back({at(Date{last.days - 7}, hm(0)), end_of_range});
  b.capacity_windows.push_back({{at(last, hm(22, 30)), end_of_range}, 2});
  const PlenvoraCalendar composite = pair(a, b);
  const struct {
    const char* name;
    const PlenvoraCalendar& calendar;
    TimeWindow range;
  } kCases[] = {
      {"morning of the first date", overnight, {at(first, hm(0)), at(first, hm(12))}},
      {"evening of the last date", overnight, {at(last, hm(12)), end_of_range}},
      {"a composite on the last date", composite, {at(last, hm(0)), end_of_range}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(build_capacity_timeline(c.calendar, c.range.start, c.range.end).value(),
              (Segments{{c.range, 0}}))
        << c.name;
    // The instants include ones outside each case's range, such as 5:00 on the first date, and all
    // of them must give 0.
    for (const Instant& t : {c.range.start, at(first, hm(5)), at(last, hm(22, 30)), at(last, hm(23))}) {
      EXPECT_EQ(capacity_at(c.calendar, t), 0) << c.name << ' ' << t;
    }
  }
  const Instant noon = at(last, hm(12));
  // The search from noon covers the rest of the range and finds no transition.
  EXPECT_EQ(find_next_transition(composite, noon, end_of_range - noon).value(), std::nullopt);
}

// Calendars whose weeks hold no change, composites of them, of members that never open together
// and of members closed for long spans, over ranges of up to months: the same timeline as the
// plain evaluation.
TEST(CapacityTimeline, WeeksOfOneStateAgreeWithThePlainEvaluation) {
  // A fixed seed makes each run draw the same calendars, so a failing round repeats by its number.
  CalendarGenerator gen(3504);
  for (int round = 0; round < 3000; ++round) {
    const PlenvoraCalendar calendar = gen.unchanging_calendar();
    TimeWindow range = gen.range();
    // One round in three stretches the range by up to 99 more days, to reach ranges of months.
    if (gen.below(3) == 0) range.end = range.end + days(gen.below(100));
    // An empty range is skipped here; RangeChecks covers it.
    if (range.is_empty()) continue;
    ASSERT_EQ(build_capacity_timeline(calendar, range.start, range.end).value(),
              plain_timeline(calendar, range))
        << "round " << round << " from " << range.start << " to " << range.end;
  }
}

// A composite is evaluated whole over a range shorter than four weeks and only where its items
// let it open over a longer one: ranges a nanosecond either side of four weeks give the same.
TEST(CapacityTimeline, CompositesAgreeWithThePlainEvaluationAroundFourWeeks) {
  CalendarGenerator gen(3505);
  for (int round = 0; round < 1000; ++round) {
    const PlenvoraCalendar calendar = gen.unchanging_calendar();
    const Instant start = gen.instant();
    const Duration nano{0, 1};
    // One nanosecond below, at and above 28 days, so a composite is seen on both sides of the
    // four-week threshold.
    for (const Duration length : {days(28) - nano, days(28), days(28) + nano}) {
      const TimeWindow range{start, start + length};
      ASSERT_EQ(build_capacity_timeline(calendar, range.start, range.end).value(),
                plain_timeline(calendar, range))
          << "round " << round << " from " << range.start << " to " << range.end;
    }
  }
}

TEST(CapacityTimeline, RandomCalendarsAgreeWithCapacityAt) {
  CalendarGenerator gen(20240108);
  for (int round = 0; round < 5000; ++round) {
    const PlenvoraCalendar calendar = gen.calendar();
    const TimeWindow range = gen.range();
    auto timeline = build_capacity_timeline(calendar, range.start, range.end);
    ASSERT_TRUE(timeline.ok());
    const Segments& segments = timeline.value();
    // An empty range must give no segments, and nothing else is checked for it.
    if (range.is_empty()) {
      ASSERT_TRUE(segments.empty());
      continue;
    }
    ASSERT_FALSE(segments.empty());
    ASSERT_EQ(segments.front().window.start, range.start) << round;
    ASSERT_EQ(segments.back().window.end, range.end) << round;
    for (std::size_t i = 0; i < segments.size(); ++i) {
      const PlenvoraStateWindow& s = segments[i];
      // Each segment is non-empty, touches the one before it, and differs from it in capacity.
      ASSERT_LT(s.window.start, s.window.end) << round;
      if (i > 0) {
        ASSERT_EQ(segments[i - 1].window.end, s.window.start) << round;
        ASSERT_NE(segments[i - 1].capacity, s.capacity) << round;
      }
      ASSERT_EQ(capacity_at(calendar, s.window.start), s.capacity) << round << ' ' << s;
      // Ends are exclusive, so the last instant inside a segment is one nanosecond before its end,
      // and it must still have the segment's capacity.
      const Instant last = s.window.end - Duration{0, 1};
      ASSERT_EQ(capacity_at(calendar, last), s.capacity) << round << ' ' << s;
    }
    // Fifty random instants are drawn and only those inside the range are kept; each is located by
    // a linear search that does not rely on the segments' order.
    for (int k = 0; k < 50; ++k) {
      const Instant t = gen.instant();
      if (!range.holds(t)) continue;
      auto holder = std::find_if(segments.begin(), segments.end(),
                                 [&](const PlenvoraStateWindow& s) { return s.window.holds(t); });
      ASSERT_NE(holder, segments.end());
      ASSERT_EQ(capacity_at(calendar, t), holder->capacity) << round << ' ' << t;
    }
  }
}

}  // namespace
}  // namespace plenvora
