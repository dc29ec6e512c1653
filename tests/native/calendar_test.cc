/*
 * Exercises the calendar edit functions and calendar copying. A table of invalid edits fixes which
 * check each edit reports first, with its error kind and message, and confirms that the refused
 * edit leaves the calendar as it was. Other tests show accepted values stored without adjustment,
 * upsert and removal matching ids exactly while keeping entry order, composites sharing one
 * read-only copy of each member, and a 100,000-deep composite being copied and released.
 */
#include "engine/calendar.h"

#include <gtest/gtest.h>

#include <functional>

namespace plenvora {
namespace {

// Dereferences from_civil, so day must be a valid January 2024 day; day_at(1, 9) is 1 January 2024
// at 09:00.
Instant day_at(int day, std::uint32_t h) {
  return at(*Date::from_civil(2024, 1, day), TimeOfDay::from_hms(h, 0, 0));
}
const TimeOfDay k0900 = TimeOfDay::from_hms(9, 0, 0);
const TimeOfDay k1700 = TimeOfDay::from_hms(17, 0, 0);

// Two empty members are enough for the edits below to take the composite path, which the table
// expects to be refused with kCompositeRefusal.
PlenvoraCalendar composite() {
  PlenvoraCalendar c;
  c.components.emplace_back();
  c.components.emplace_back();
  return c;
}

// A failed ASSERT_FALSE returns only from this helper, so the calling loop still compares the
// calendar with its snapshot.
void expect_error(const Status& status, ErrorKind kind, std::string_view message) {
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().kind, kind);
  EXPECT_EQ(status.error().message, message);
}

using Edit = std::function<Status(PlenvoraCalendar&)>;

// Each refused edit reports the first failing check and leaves the calendar as it was.
TEST(CalendarEdits, RefusalsInCheckOrder) {
  const std::string day_range = "Day must be in DayOfWeek range 0..6.";
  const std::string same_time = "Start and end cannot be the same time.";
  // The cases fix the order of checks. The composite refusal comes before a bad day and before an
  // empty id, and a bad day comes before equal times. The holiday's date overflow comes before the
  // composite refusal. An empty id comes before a negative capacity, which comes before an
  // inverted window.
  const struct {
    const char* name;
    bool on_composite;
    Edit edit;
    ErrorKind kind;
    std::string message;
  } kCases[] = {
      {"rule on composite", true, [](auto& c) { return insert_open_rule(c, 7, k0900, k0900); },
       ErrorKind::kRuntimeError, std::string(kCompositeRefusal)},
      {"day before same time", false, [](auto& c) { return insert_open_rule(c, 7, k0900, k0900); },
       ErrorKind::kValueError, day_range},
      {"break rule same time", false,
       [](auto& c) { return insert_break_rule(c, 1, k0900, k0900); }, ErrorKind::kValueError,
       same_time},
      {"open window inverted", false,
       [](auto& c) { return insert_open_window(c, day_at(2, 0), day_at(1, 0)); },
       ErrorKind::kValueError, std::string(kEndBeforeStart)},
      {"closed window on composite", true,
       [](auto& c) { return insert_closed_window(c, day_at(2, 0), day_at(1, 0)); },
       ErrorKind::kRuntimeError, std::string(kCompositeRefusal)},
      {"holiday without next day on composite", true,
       [](auto& c) { return insert_holiday(c, Date{Date::kMaxDays}); }, ErrorKind::kOverflowError,
       "Date overflow."},
      {"holiday on composite", true,
       [](auto& c) { return insert_holiday(c, *Date::from_civil(2024, 12, 31)); },
       ErrorKind::kRuntimeError, std::string(kCompositeRefusal)},
      {"negative default", false, [](auto& c) { return store_default_capacity(c, -1); },
       ErrorKind::kValueError, std::string(kNegativeCapacity)},
      {"override capacity before range", false,
       [](auto& c) { return insert_capacity_override(c, day_at(2, 0), day_at(1, 0), -1); },
       ErrorKind::kValueError, std::string(kNegativeCapacity)},
      {"override inverted", false,
       [](auto& c) { return insert_capacity_override(c, day_at(2, 0), day_at(1, 0), 1); },
       ErrorKind::kValueError, std::string(kEndBeforeStart)},
      {"blank id before capacity", false,
       [](auto& c) {
         // An id of spaces, tabs and line breaks counts as empty, as do the ideographic and
         // no-break spaces in the next case.
         return upsert_entry(c, " \t\r\n", kEntryCapacity, day_at(2, 0), day_at(1, 0), -1);
       },
       ErrorKind::kValueError, std::string(kEmptyEntryId)},
      {"ideographic space id", false,
       [](auto& c) { return upsert_entry(c, "\u3000\u00a0", kEntryOpen, day_at(1, 0), day_at(1, 1), 0); },
       ErrorKind::kValueError, std::string(kEmptyEntryId)},
      {"empty id", false,
       [](auto& c) { return upsert_entry(c, "", kEntryOpen, day_at(1, 0), day_at(1, 1), 0); },
       ErrorKind::kValueError, std::string(kEmptyEntryId)},
      {"negative capacity entry", false,
       [](auto& c) { return upsert_entry(c, "x", kEntryCapacity, day_at(2, 0), day_at(1, 0), -1); },
       ErrorKind::kValueError, std::string(kNegativeCapacity)},
      {"entry inverted", false,
       [](auto& c) { return upsert_entry(c, "x", kEntryClosed, day_at(2, 0), day_at(1, 0), -1); },
       ErrorKind::kValueError, std::string(kEndBeforeStart)},
      {"entry on composite", true,
       [](auto& c) { return upsert_entry(c, "", kEntryOpen, day_at(2, 0), day_at(1, 0), -1); },
       ErrorKind::kRuntimeError, std::string(kCompositeRefusal)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    PlenvoraCalendar calendar = c.on_composite ? composite() : PlenvoraCalendar{};
    // A non-composite calendar starts with one open rule, so the unchanged check compares against
    // something other than an empty calendar.
    if (!c.on_composite) ASSERT_TRUE(insert_open_rule(calendar, 1, k0900, k1700).ok());
    const PlenvoraCalendar before = calendar;
    expect_error(c.edit(calendar), c.kind, c.message);
    EXPECT_EQ(calendar.open_rules, before.open_rules);
    EXPECT_EQ(calendar.entries, before.entries);
    EXPECT_EQ(calendar.closed_windows, before.closed_windows);
    EXPECT_EQ(calendar.capacity_windows, before.capacity_windows);
    EXPECT_EQ(calendar.default_capacity, before.default_capacity);
  }
}

// Shows that the edits do not normalise. An overnight rule, a rule whose start lies just after its
// end, an empty window, an empty override and a capacity of -5 on an Open entry all go in. A
// negative capacity is refused for a Capacity entry in the table, but not for this Open one.
TEST(CalendarEdits, AcceptedValuesAreStoredAsGiven) {
  PlenvoraCalendar c;
  ASSERT_TRUE(insert_open_rule(c, 6, TimeOfDay::from_hms(22, 0, 0), TimeOfDay::from_hms(6, 0, 0)).ok());
  ASSERT_TRUE(insert_open_rule(c, 1, TimeOfDay::from_hms(12, 0, 0, 1000), TimeOfDay::from_hms(12, 0, 0)).ok());
  ASSERT_TRUE(insert_open_window(c, day_at(1, 9), day_at(1, 9)).ok());
  ASSERT_TRUE(insert_capacity_override(c, day_at(1, 9), day_at(1, 9), 0).ok());
  ASSERT_TRUE(store_default_capacity(c, 0).ok());
  // The holiday becomes a closed window from its own midnight to the next date's midnight,
  // crossing into 2025 here.
  ASSERT_TRUE(insert_holiday(c, *Date::from_civil(2024, 12, 31)).ok());
  ASSERT_TRUE(upsert_entry(c, "o", kEntryOpen, day_at(1, 9), day_at(1, 10), -5).ok());
  EXPECT_EQ(c.open_rules.size(), 2u);
  EXPECT_EQ(c.open_windows, (std::vector<TimeWindow>{{day_at(1, 9), day_at(1, 9)}}));
  EXPECT_EQ(c.default_capacity, 0);
  EXPECT_EQ(c.closed_windows[0].start, at(*Date::from_civil(2024, 12, 31), {0, 0}));
  EXPECT_EQ(c.closed_windows[0].end, at(*Date::from_civil(2025, 1, 1), {0, 0}));
  EXPECT_EQ(c.entries[0].capacity, -5);
}

// Ids compare exactly: " x" and "X" are separate from "x", so the four inserts plus "q" give five
// entries.
TEST(CalendarEdits, UpsertMatchesIdsExactlyAndKeepsPositions) {
  PlenvoraCalendar c;
  for (const char* id : {"x", "y", " x", "X"}) {
    ASSERT_TRUE(upsert_entry(c, id, kEntryOpen, day_at(1, 9), day_at(1, 10), 0).ok());
  }
  ASSERT_TRUE(upsert_entry(c, "x", kEntryCapacity, day_at(2, 9), day_at(2, 10), 3).ok());
  // Kind 7 is accepted for a new entry, which goes at the end, at index 4.
  ASSERT_TRUE(upsert_entry(c, "q", 7, day_at(2, 9), day_at(2, 10), 0).ok());
  ASSERT_EQ(c.entries.size(), 5u);
  EXPECT_EQ(c.entries[0], (PlenvoraEntry{"x", {day_at(2, 9), day_at(2, 10)}, 3, kEntryCapacity}));
  EXPECT_EQ(c.entries[1].id, "y");
  EXPECT_EQ(c.entries[4].kind, 7);
  EXPECT_EQ(find_entry(c, " x"), &c.entries[2]);
  EXPECT_EQ(find_entry(c, "x "), nullptr);

  Result<bool> removed = remove_entry(c, "y");
  ASSERT_TRUE(removed.ok());
  EXPECT_TRUE(removed.value());
  // Removal shifts later entries down: " x" moves from index 2 to 1.
  EXPECT_EQ(c.entries[1].id, " x");
  EXPECT_FALSE(remove_entry(c, "y").value());
  EXPECT_EQ(remove_entry(c, "  ").error().message, kEmptyEntryId);
  PlenvoraCalendar comp = composite();
  // On a composite, removal is refused as a runtime error even for an empty id, so the composite
  // check comes before the id check.
  EXPECT_EQ(remove_entry(comp, "").error().kind, ErrorKind::kRuntimeError);
}

// Composing copies a calendar once; copies of the composite share that read-only member, and
// neither later edits of the source nor edits of a member's copy reach it.
TEST(CalendarCopies, ShareReadOnlyMembers) {
  PlenvoraCalendar source;
  ASSERT_TRUE(upsert_entry(source, "a", kEntryOpen, day_at(1, 9), day_at(1, 10), 0).ok());
  PlenvoraCalendar outer;
  // Both members are composed from source before it changes, so the edits on the next two lines
  // must not show up in them.
  outer.components.push_back(source);
  outer.components.push_back(source);
  ASSERT_TRUE(insert_open_rule(source, 1, k0900, k1700).ok());
  source.entries[0].id = "changed";
  const PlenvoraCalendar copy = clone_calendar(outer);
  // Equal addresses show that the copy shares the member storage rather than copying it.
  EXPECT_EQ(&copy.components[0], &outer.components[0]);
  EXPECT_TRUE(copy.components[0].open_rules.empty());
  EXPECT_EQ(copy.components[1].entries[0].id, "a");

  std::vector<PlenvoraCalendar> target;
  // extend_calendar_clones appends editable copies of the members; editing those copies leaves
  // outer's members untouched.
  extend_calendar_clones(target, copy.components);
  ASSERT_EQ(target.size(), 2u);
  ASSERT_TRUE(insert_open_rule(target[0], 1, k0900, k1700).ok());
  target[1].entries[0].id = "b";
  EXPECT_TRUE(outer.components[0].open_rules.empty());
  EXPECT_EQ(outer.components[1].entries[0].id, "a");
}

// A composite nested 100,000 deep, as repeated composition builds it, copies and releases
// without exhausting the native stack.
TEST(CalendarCopies, DeepNestingIsIterative) {
  PlenvoraCalendar nested;
  ASSERT_TRUE(insert_open_rule(nested, 1, k0900, k1700).ok());
  for (int i = 0; i < 100'000; ++i) {
    PlenvoraCalendar next;
    // Each round moves the previous calendar into the first member and adds an empty second one,
    // so the calendar holding the open rule ends up 100,000 first members down.
    next.components.push_back(std::move(nested));
    next.components.emplace_back();
    nested = std::move(next);
  }
  PlenvoraCalendar copy = clone_calendar(nested);
  const PlenvoraCalendar* walk = &copy;
  int depth = 0;
  while (walk->is_composite()) {
    walk = &walk->components[0];
    ++depth;
  }
  EXPECT_EQ(depth, 100'000);
  EXPECT_EQ(walk->open_rules.size(), 1u);
}

}  // namespace
}  // namespace plenvora
