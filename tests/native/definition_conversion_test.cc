/*
 * Tests conversion between Definition records and PlenvoraCalendar. Building a calendar replays
 * the definition's default capacity, rules, windows, overrides and entries under the same checks
 * as the single edits, and stops at the first refusal. Building a definition from a simple
 * calendar keeps every list in its order, so the two conversions round-trip. A composite calendar
 * cannot be turned into a definition.
 */
#include "definition/definition_conversion.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace plenvora {
namespace {

// Days are of January 2024 at whole hours. Because day_at(2, 0) is 24 hours after day_at(1, 0),
// the windows below that start at day 2 and end at day 1 are inverted.
Instant day_at(int day, std::uint32_t hour) {
  return at(*Date::from_civil(2024, 1, day), TimeOfDay::from_hms(hour, 0, 0));
}
const TimeOfDay k0900 = TimeOfDay::from_hms(9, 0, 0);
const TimeOfDay k1700 = TimeOfDay::from_hms(17, 0, 0);

// The first refused element in replay order decides the error, whatever follows it.
TEST(DefinitionConversion, FirstRefusalInReplayOrder) {
  const std::string day_range = "Day must be in DayOfWeek range 0..6.";
  const std::string same_time = "Start and end cannot be the same time.";
  const std::string negative(kNegativeCapacity), inverted(kEndBeforeStart);
  const std::string blank_id(kEmptyEntryId);
  const RuleDefinition bad_day{7, k0900, k1700};
  const WindowDefinition inverted_window{day_at(2, 0), day_at(1, 0)};
  // The definition's fields are positional: default capacity, open rules, break rules, open
  // windows, closed windows, capacity overrides as start, end and capacity, then entries as id,
  // kind, start, end and capacity. Each case also holds a later bad element, so its message shows
  // what is checked first. Within an override, the capacity is checked before the range, and
  // within an entry the id is checked first.
  const struct {
    const char* name;
    Definition definition;
    std::string message;
  } kCases[] = {
      {"negative default before the lists", {-1, {bad_day}, {}, {inverted_window}}, negative},
      {"break rule day", {1, {{1, k0900, k1700}}, {bad_day}}, day_range},
      {"open rules before entries",
       {1, {{1, k0900, k0900}}, {}, {}, {}, {}, {{" ", 0, day_at(1, 0), day_at(1, 1), 0}}},
       same_time},
      {"override capacity before its range",
       {1, {}, {}, {}, {}, {{day_at(2, 0), day_at(1, 0), -1}}}, negative},
      {"open window", {1, {}, {}, {inverted_window}, {inverted_window}}, inverted},
      {"closed window before overrides",
       {1, {}, {}, {}, {inverted_window}, {{day_at(1, 0), day_at(1, 1), -1}}}, inverted},
      {"blank entry id", {1, {}, {}, {}, {}, {}, {{"\t\n", 2, day_at(2, 0), day_at(1, 0), -1}}},
       blank_id},
      {"negative capacity entry",
       {1, {}, {}, {}, {}, {}, {{"x", kEntryCapacity, day_at(1, 0), day_at(1, 1), -1}}}, negative},
      {"inverted entry", {1, {}, {}, {}, {}, {}, {{"x", 0, day_at(2, 0), day_at(1, 0), 0}}},
       inverted},
  };
  for (const auto& c : kCases) {
    const Result<PlenvoraCalendar> result = build_calendar_from_definition(c.definition);
    ASSERT_FALSE(result.ok()) << c.name;
    EXPECT_EQ(result.error().kind, ErrorKind::kValueError) << c.name;
    EXPECT_EQ(result.error().message, c.message) << c.name;
  }
}

// Whatever the edits let through survives the replay: default capacity 0, an empty open window,
// and a negative capacity on a closed entry and on kind 5. Above, a negative capacity is refused
// only on a kEntryCapacity entry.
TEST(DefinitionConversion, ReplayKeepsWhatTheEditsAccept) {
  Definition definition;
  definition.defaultCapacity = 0;
  definition.openWindows = {{day_at(1, 8), day_at(1, 8)}};
  definition.entries = {
      {"a", kEntryOpen, day_at(1, 0), day_at(1, 1), 0},
      {"b", kEntryClosed, day_at(1, 2), day_at(1, 3), -5},
      {"a", kEntryCapacity, day_at(1, 4), day_at(1, 5), 3},
      {" a", 5, day_at(1, 6), day_at(1, 7), -5},
  };
  const Definition before = definition;
  const Result<PlenvoraCalendar> calendar = build_calendar_from_definition(definition);
  ASSERT_TRUE(calendar.ok());
  // Building only reads the definition, so it can be reused after the call.
  EXPECT_EQ(definition, before);
  EXPECT_EQ(calendar.value().default_capacity, 0);
  EXPECT_EQ(calendar.value().open_windows, (std::vector<TimeWindow>{{day_at(1, 8), day_at(1, 8)}}));
  // A repeated id replaces the first entry in place; ids are compared untrimmed.
  const std::vector<PlenvoraEntry> expected = {
      {"a", {day_at(1, 4), day_at(1, 5)}, 3, kEntryCapacity},
      {"b", {day_at(1, 2), day_at(1, 3)}, -5, kEntryClosed},
      {" a", {day_at(1, 6), day_at(1, 7)}, -5, 5},
  };
  EXPECT_EQ(calendar.value().entries, expected);
}

// Entries drawn from a small pool of ids, so that many repeat: the calendar built from the
// definition holds what upsert_entry makes of the same entries one by one.
TEST(DefinitionConversion, EntriesMatchUpsertingThemInTurn) {
  // The fixed seed makes every run draw the same entries. The pool size cycles from 1 to 12, so
  // the first round gives all 40 entries one id and later rounds spread them wider.
  std::mt19937 rng(7);
  for (int round = 0; round < 50; ++round) {
    Definition definition;
    PlenvoraCalendar upserted;
    const int pool = 1 + round % 12;
    for (int i = 0; i < 40; ++i) {
      // Each end is a day after its start, and kinds stay in 0..2 and capacities in 0..4, all of
      // which the ASSERT below requires upsert_entry to accept.
      const EntryDefinition entry{"id" + std::to_string(rng() % pool),
                                  static_cast<std::uint8_t>(rng() % 3), day_at(1, i % 12),
                                  day_at(2, i % 12), static_cast<std::int32_t>(rng() % 5)};
      definition.entries.push_back(entry);
      ASSERT_TRUE(upsert_entry(upserted, entry.id, entry.kind, entry.start, entry.end,
                               entry.capacity).ok());
    }
    const Result<PlenvoraCalendar> built = build_calendar_from_definition(definition);
    ASSERT_TRUE(built.ok());
    EXPECT_EQ(built.value().entries, upserted.entries) << "round " << round;
  }
}

// Compares every item list and the default capacity, and requires the second calendar to be
// simple; member lists are not compared.
void expect_same_items(const PlenvoraCalendar& a, const PlenvoraCalendar& b) {
  EXPECT_EQ(a.open_rules, b.open_rules);
  EXPECT_EQ(a.break_rules, b.break_rules);
  EXPECT_EQ(a.open_windows, b.open_windows);
  EXPECT_EQ(a.closed_windows, b.closed_windows);
  EXPECT_EQ(a.capacity_windows, b.capacity_windows);
  EXPECT_EQ(a.entries, b.entries);
  EXPECT_EQ(a.default_capacity, b.default_capacity);
  EXPECT_FALSE(b.is_composite());
}

TEST(DefinitionConversion, CalendarRoundTripKeepsEveryListInOrder) {
  // 23:59:59 with 1.5 seconds of nanoseconds is the form the text reader gives a leap second, so a
  // break that ends in a leap second must survive the round trip.
  const TimeOfDay leap = TimeOfDay::from_hms(23, 59, 59, 1'500'000'000);
  PlenvoraCalendar source;
  ASSERT_TRUE(store_default_capacity(source, 4).ok());
  // Day 6 is inserted before day 1 and runs overnight from 22:00 to 09:00. The definition's first
  // open rule is still the day-6 one, so rules keep insertion order and are not sorted.
  ASSERT_TRUE(insert_open_rule(source, 6, TimeOfDay::from_hms(22, 0, 0), k0900).ok());
  ASSERT_TRUE(insert_open_rule(source, 1, k0900, k1700).ok());
  ASSERT_TRUE(insert_break_rule(source, 3, TimeOfDay::from_hms(12, 0, 0, 1), leap).ok());
  ASSERT_TRUE(insert_open_window(source, day_at(5, 9), day_at(5, 9)).ok());
  ASSERT_TRUE(insert_open_window(source, day_at(3, 9), day_at(4, 9)).ok());
  ASSERT_TRUE(insert_closed_window(source, day_at(2, 0), day_at(3, 0)).ok());
  ASSERT_TRUE(insert_capacity_override(source, day_at(9, 1), day_at(9, 2), 0).ok());
  ASSERT_TRUE(insert_capacity_override(source, day_at(8, 1), day_at(9, 2), 7).ok());
  ASSERT_TRUE(upsert_entry(source, "z", kEntryCapacity, day_at(1, 0), day_at(1, 1), 2).ok());
  // An id with a non-ASCII letter and quotes, kind 200 and capacity -9. The check below shows that
  // these come through unchanged as the second entry.
  ASSERT_TRUE(upsert_entry(source, "caf\u00e9 \"1\"", 200, day_at(1, 0), day_at(1, 1), -9).ok());

  const Result<Definition> definition = build_definition_from_calendar(source);
  ASSERT_TRUE(definition.ok());
  EXPECT_EQ(definition.value().openRules[0],
            (RuleDefinition{6, TimeOfDay::from_hms(22, 0, 0), k0900}));
  EXPECT_EQ(definition.value().entries[1],
            (EntryDefinition{"caf\u00e9 \"1\"", 200, day_at(1, 0), day_at(1, 1), -9}));
  const Result<PlenvoraCalendar> rebuilt = build_calendar_from_definition(definition.value());
  ASSERT_TRUE(rebuilt.ok());
  expect_same_items(source, rebuilt.value());

  const Result<PlenvoraCalendar> empty = build_calendar_from_definition(Definition{});
  ASSERT_TRUE(empty.ok());
  expect_same_items(PlenvoraCalendar{}, empty.value());
}

TEST(DefinitionConversion, CompositeIsRefused) {
  PlenvoraCalendar member;
  member.default_capacity = -3;  // never looked at
  PlenvoraCalendar composite;
  composite.components.push_back(member);
  composite.components.emplace_back();
  // A composite is refused as a runtime error, unlike the value errors that building a calendar
  // reports.
  const Result<Definition> result = build_definition_from_calendar(composite);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, ErrorKind::kRuntimeError);
  EXPECT_EQ(result.error().message, kCompositeNotSerializable);
}

TEST(DefinitionConversion, CopyEntriesAppends) {
  std::vector<EntryDefinition> target = {{"first", 0, day_at(1, 0), day_at(1, 0), 0}};
  // Appended after what the target already holds. The entry's window becomes separate start and
  // end fields, and its kind moves ahead of them.
  copy_entries_to_definitions({{"x", {day_at(1, 1), day_at(1, 2)}, 3, kEntryCapacity}}, target);
  const std::vector<EntryDefinition> expected = {
      {"first", 0, day_at(1, 0), day_at(1, 0), 0},
      {"x", kEntryCapacity, day_at(1, 1), day_at(1, 2), 3},
  };
  EXPECT_EQ(target, expected);
}

}  // namespace
}  // namespace plenvora
