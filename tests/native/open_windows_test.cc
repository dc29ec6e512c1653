/*
 * Tests collect_open_windows, which gives the sorted, merged spans within a range where some rule,
 * window or Open entry opens and nothing closes. Hand-built cases cover overnight rules, touching
 * and covering windows, entry kinds and the first and last dates. Two tests compare it with the
 * plain evaluation, on always-open weeks and on random unchanging calendars. Two more check the
 * helpers expand_weekly_rules and extend_clipped_items on their own.
 */
#include "engine/open_windows.h"

#include <gtest/gtest.h>

#include "engine/capacity.h"
#include "engine_fixtures.h"
#include "plain_evaluation.h"
#include "random_calendars.h"

namespace plenvora {
namespace {

using Windows = std::vector<TimeWindow>;

TEST(CollectOpenWindows, Cases) {
  // The first and last representable dates and their weekdays let rules target the ends of the
  // date range, where no day exists before or after.
  const Date first = Date{Date::kMinDays};
  const Date last = Date{Date::kMaxDays};
  const std::uint8_t first_weekday = first.weekday();
  const std::uint8_t last_weekday = last.weekday();
  const struct {
    const char* name;
    PlenvoraCalendar calendar;
    TimeWindow range;
    Windows expected;
  } kCases[] = {
      {"closing items alone open nothing",
       [] {
         PlenvoraCalendar c;
         c.break_rules.push_back({1, hm(9), hm(17)});
         c.closed_windows.push_back({day_at(1, 0), day_at(2, 0)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {}},
      {"capacity items open nothing",
       [] {
         PlenvoraCalendar c;
         // Capacity windows and Capacity entries set a level but do not open time.
         c.capacity_windows.push_back({{day_at(1, 0), day_at(2, 0)}, 3});
         c.entries.push_back({"cap", {day_at(1, 0), day_at(2, 0)}, 2, kEntryCapacity});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {}},
      {"day rule", office_calendar(), {day_at(1, 0), day_at(2, 0)}, {{day_at(1, 9), day_at(1, 17)}}},
      {"overnight morning from the day before the range",
       [] {
         PlenvoraCalendar c;
         // An end before the start runs past midnight, so a day-5 rule opens 00:00–06:00 of day 6.
         c.open_rules.push_back({5, hm(22), hm(6)});
         return c;
       }(),
       {day_at(6, 0), day_at(6, 12)},
       {{day_at(6, 0), day_at(6, 6)}}},
      {"overnight evening cut at the range end",
       [] {
         PlenvoraCalendar c;
         c.open_rules.push_back({5, hm(22), hm(6)});
         return c;
       }(),
       {day_at(5, 0), day_at(5, 23)},
       {{day_at(5, 22), day_at(5, 23)}}},
      {"overnight Saturday runs into Sunday",
       [] {
         PlenvoraCalendar c;
         // Day 0 follows a day-6 rule, so the week wraps. The range starting at day 0 gets the
         // morning of the previous week's rule, and the day-6 evening runs to 06:00 on day 7.
         c.open_rules.push_back({6, hm(22), hm(6)});
         return c;
       }(),
       {day_at(0, 0), day_at(7, 12)},
       {{day_at(0, 0), day_at(0, 6)}, {day_at(6, 22), day_at(7, 6)}}},
      {"break rule",
       [] {
         PlenvoraCalendar c;
         c.open_rules.push_back({1, hm(9), hm(17)});
         c.break_rules.push_back({1, hm(12), hm(13)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{day_at(1, 9), day_at(1, 12)}, {day_at(1, 13), day_at(1, 17)}}},
      {"overnight break cuts the morning",
       [] {
         PlenvoraCalendar c;
         c.open_rules.push_back({1, hm(0), hm(12)});
         // A day-0 break from 23:00 to 02:00 reaches into day 1 and removes 00:00–02:00 there.
         c.break_rules.push_back({0, hm(23), hm(2)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{day_at(1, 2), day_at(1, 12)}}},
      {"touching closed window leaves it whole",
       [] {
         PlenvoraCalendar c = office_calendar();
         // Windows are half-open, so a closing that starts exactly at 17:00 does not shorten
         // 09:00–17:00.
         c.closed_windows.push_back({day_at(1, 17), day_at(1, 18)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{day_at(1, 9), day_at(1, 17)}}},
      {"covering closed window removes it",
       [] {
         PlenvoraCalendar c = office_calendar();
         c.closed_windows.push_back({day_at(1, 8), day_at(1, 18)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {}},
      {"closings cut one opening into several pieces",
       [] {
         PlenvoraCalendar c;
         c.open_windows.push_back({day_at(1, 8), day_at(1, 20)});
         // A Closed entry cuts like a closed window. The overlapping closings 10:00–11:00 and
         // 10:30–12:00 together remove 10:00–12:00.
         c.entries.push_back({"shut", {day_at(1, 14), day_at(1, 15)}, -5, kEntryClosed});
         c.closed_windows.push_back({day_at(1, 10), day_at(1, 11)});
         c.closed_windows.push_back({day_at(1, 10, 30), day_at(1, 12)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{day_at(1, 8), day_at(1, 10)}, {day_at(1, 12), day_at(1, 14)}, {day_at(1, 15), day_at(1, 20)}}},
      {"touching open windows merge; an Open entry merges with a rule",
       [] {
         PlenvoraCalendar c = office_calendar();
         c.open_windows.push_back({day_at(2, 9), day_at(2, 12)});
         c.open_windows.push_back({day_at(2, 12), day_at(2, 15)});
         // On day 1, the Open entry 16:00–19:00 touches the rule's 17:00 end and they join into
         // 09:00–19:00. On day 2, the touching windows 09:00–12:00 and 12:00–15:00 lie inside the
         // rule and add nothing.
         c.entries.push_back({"late", {day_at(1, 16), day_at(1, 19)}, 0, kEntryOpen});
         return c;
       }(),
       {day_at(1, 0), day_at(3, 0)},
       {{day_at(1, 9), day_at(1, 19)}, {day_at(2, 9), day_at(2, 17)}}},
      {"default capacity 0 and an empty window change nothing",
       [] {
         PlenvoraCalendar c;
         // A default capacity of 0 does not close anything, and a zero-length closed window
         // removes nothing.
         c.default_capacity = 0;
         c.open_windows.push_back({day_at(1, 9), day_at(1, 10)});
         c.closed_windows.push_back({day_at(1, 9, 30), day_at(1, 9, 30)});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{day_at(1, 9), day_at(1, 10)}}},
      {"other entry kinds neither open nor close",
       [] {
         PlenvoraCalendar c;
         c.open_windows.push_back({day_at(1, 9), day_at(1, 10)});
         // Entry kinds other than Open and Closed, here 7 and 255, are ignored by the open
         // windows.
         c.entries.push_back({"x", {day_at(1, 9), day_at(1, 12)}, 1, 7});
         c.entries.push_back({"y", {day_at(1, 13), day_at(1, 14)}, 1, 255});
         return c;
       }(),
       {day_at(1, 0), day_at(2, 0)},
       {{day_at(1, 9), day_at(1, 10)}}},
      {"first date: no day before it",
       [&] {
         PlenvoraCalendar c;
         // (first_weekday + 6) % 7 is the weekday before the first date. Its overnight morning
         // would land on the first date, but there is no day before it, so only 09:00–10:00
         // remains.
         c.open_rules.push_back({static_cast<std::uint8_t>((first_weekday + 6) % 7), hm(22), hm(6)});
         c.open_rules.push_back({first_weekday, hm(9), hm(10)});
         return c;
       }(),
       {at(first, hm(0)), at(first, hm(12))},
       {{at(first, hm(9)), at(first, hm(10))}}},
      {"last date: an overnight rule has no next day",
       [&] {
         PlenvoraCalendar c;
         // As the expected result shows, on the last date the overnight rule adds nothing at all,
         // not even its 22:00 evening part.
         c.open_rules.push_back({last_weekday, hm(22), hm(6)});
         c.open_rules.push_back({last_weekday, hm(9), hm(10)});
         return c;
       }(),
       {at(last, hm(0)), at(last, {kSecondsPerDay - 1, 999'999'999})},
       {{at(last, hm(9)), at(last, hm(10))}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(collect_open_windows(c.calendar, c.range), c.expected) << c.name;
  }
}

// Rules that open every instant of the week, with and without what keeps them from deciding a
// range alone, over ranges that repeat and ranges at the ends of the date range that do not:
// the same open windows as the plain evaluation.
TEST(CollectOpenWindows, RulesOpenEveryInstantOfTheWeek) {
  // Each day gets 00:00–12:00 and an overnight 12:00–00:00, so every instant of the week is opened
  // by some rule.
  auto always_open = [] {
    PlenvoraCalendar c;
    for (std::uint8_t day = 0; day <= 6; ++day) {
      c.open_rules.push_back({day, hm(0), hm(12)});
      c.open_rules.push_back({day, hm(12), hm(0)});  // overnight, to the next midnight
    }
    return c;
  };
  PlenvoraCalendar with_break = always_open();
  with_break.break_rules.push_back({3, hm(12), hm(13)});
  PlenvoraCalendar with_holiday = always_open();
  with_holiday.closed_windows.push_back({day_at(40, 0), day_at(41, 0)});
  PlenvoraCalendar with_entry = always_open();
  with_entry.entries.push_back({"cap", {day_at(3, 9), day_at(3, 17)}, 2, kEntryCapacity});
  const Date first = Date{Date::kMinDays};
  const Date last = Date{Date::kMaxDays};
  // The first two ranges span many weeks or lie clear of the one-off items. The last two sit at
  // the ends of the date range, where a neighbouring day is missing.
  const TimeWindow ranges[] = {
      {day_at(0, 6), day_at(400, 18)},
      {day_at(50, 0), day_at(60, 0)},  // beyond the holiday and the entry
      {at(first, hm(0)), at(Date{first.days + 20}, hm(3))},
      {at(Date{last.days - 20}, hm(3)), at(last, {kSecondsPerDay - 1, 999'999'999})},
  };
  const struct {
    const char* name;
    PlenvoraCalendar calendar;
  } kCases[] = {
      {"always open", always_open()},
      {"a weekly break", with_break},
      {"a holiday", with_holiday},
      {"a capacity entry", with_entry},
  };
  for (const auto& c : kCases) {
    for (const TimeWindow& range : ranges) {
      // The plain evaluation at capacity 1 is the reference that each calendar and range must
      // match.
      EXPECT_EQ(collect_open_windows(c.calendar, range), plain_windows(c.calendar, range, 1))
          << c.name << " from day " << range.start.date.days;
    }
  }
}

// The instants that some item or rule opens and none closes, scanned plainly: the calendar's
// plain evaluation with every span it opens at capacity 1.
Windows plain_open_windows(PlenvoraCalendar c, const TimeWindow& range) {
  // With capacity fixed at 1 and every capacity item dropped, the plain evaluation's nonzero spans
  // come only from what opens and closes, so they can be compared directly with the open windows.
  c.default_capacity = 1;
  c.capacity_windows.clear();
  c.entries.erase_if([](const PlenvoraEntry& e) { return e.kind == kEntryCapacity; });
  return plain_windows(c, range, 1);
}

// Rules that give one state the whole week, with one-off items of every kind, over short ranges,
// ranges of months and ranges at the ends of the date range: the same open windows as the plain
// evaluation.
TEST(CollectOpenWindows, WeeksOfOneStateAgreeWithThePlainEvaluation) {
  CalendarGenerator gen(3503);
  const Date first = Date{Date::kMinDays};
  const Date last = Date{Date::kMaxDays};
  for (int round = 0; round < 3000; ++round) {
    const PlenvoraCalendar calendar = gen.unchanging();
    TimeWindow range = gen.range();
    // In one round in five the end moves up to 199 days later. Cases 1 and 2 move the range into
    // the first or last nine days of the date range, and the rest keep the generated range.
    switch (gen.below(5)) {
      case 0:
        range.end = range.end + days(gen.below(200));
        break;
      case 1:
        range = {at(first, hm(gen.below(24))), at(Date{first.days + gen.below(9)}, hm(23))};
        break;
      case 2:
        range = {at(Date{last.days - gen.below(9)}, hm(gen.below(24))), at(last, hm(23))};
        break;
      default:
        break;
    }
    // Moving the range can leave it empty or reversed; such rounds are skipped instead of
    // compared.
    if (!(range.start < range.end)) continue;
    ASSERT_EQ(collect_open_windows(calendar, range), plain_open_windows(calendar, range))
        << "round " << round << " from " << range.start << " to " << range.end;
  }
}

TEST(ExpandWeeklyRules, ClippedSortedAndNotMerged) {
  // The rules are unsorted, and two of the day-1 rules overlap.
  const std::vector<PlenvoraWeeklyRule> rules = {
      {2, hm(10), hm(12)}, {1, hm(11), hm(13)}, {1, hm(9), hm(12)}, {1, hm(20), hm(9)}};
  // Each result is clipped to day-1 10:00 through day-2 11:00 and sorted by start. The 09:00–12:00
  // rule becomes 10:00–12:00, which overlaps 11:00–13:00 and stays separate. The day-2 rule
  // becomes 10:00–11:00, and the overnight 20:00–09:00 rule fits whole.
  const Windows expected = {{day_at(1, 10), day_at(1, 12)},
                            {day_at(1, 11), day_at(1, 13)},
                            {day_at(1, 20), day_at(2, 9)},
                            {day_at(2, 10), day_at(2, 11)}};
  EXPECT_EQ(expand_weekly_rules(rules, {day_at(1, 10), day_at(2, 11)}), expected);
}

// Only the items of the effect that reach into the range, clipped to it: a window ending at the
// range's start, an empty one and an entry of another kind take no part.
TEST(ExtendClippedItems, TakesTheItemsOfTheEffectInTheRange) {
  const TimeWindow range{day_at(1, 10), day_at(1, 12)};
  PlenvoraCalendar calendar;
  // Of the closed windows, 11:00–13:00 is clipped to 11:00–12:00 and 09:00–11:00 to 10:00–11:00.
  // The one ending at 10:00 touches only the range start, and 11:00–11:00 is empty, so neither is
  // taken.
  calendar.closed_windows = {{day_at(1, 11), day_at(1, 13)},
                             {day_at(1, 8), day_at(1, 10)},
                             {day_at(1, 9), day_at(1, 11)},
                             {day_at(1, 11), day_at(1, 11)}};
  // Of the entries, only b is taken, clipped to 11:30–12:00. Entry a has kind 7, entry c starts at
  // the range end, and entry d is Open, so none of those three is taken.
  calendar.entries = {{"a", {day_at(1, 9), day_at(1, 10, 30)}, 0, 7},
                      {"b", {day_at(1, 11, 30), day_at(1, 14)}, 0, kEntryClosed},
                      {"c", {day_at(1, 12), day_at(1, 14)}, 0, kEntryClosed},
                      {"d", {day_at(1, 10), day_at(1, 11)}, 0, kEntryOpen}};
  // The window already in the target stays in the expected result, so the items are appended
  // rather than replacing what was there.
  Windows target = {{day_at(0, 1), day_at(0, 2)}};
  extend_clipped_items(target, indexed_items(calendar), ItemEffect::kClosed, range);
  // Sorting makes the comparison independent of the order in which items were appended.
  sort_windows(target);
  const Windows expected = {{day_at(0, 1), day_at(0, 2)},
                            {day_at(1, 10), day_at(1, 11)},
                            {day_at(1, 11), day_at(1, 12)},
                            {day_at(1, 11, 30), day_at(1, 12)}};
  EXPECT_EQ(target, expected);
}

}  // namespace
}  // namespace plenvora
