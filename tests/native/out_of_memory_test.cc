// Running out of memory in the middle of an edit or of a read that brings the derived state up to
// date. This program replaces the global operator new so that allocation can be made to fail from
// the Nth one on; it is built as its own executable, so that no other test shares the
// replacement. Each operation is run with N = 0, 1, 2, ... until it succeeds: after every failure
// the calendar must hold what it held before, and answer as a calendar built anew from its lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/capacity.h"
#include "engine/instant_queries.h"
#include "engine/range_queries.h"
#include "engine_fixtures.h"
#include "random_calendars.h"

namespace {

// How many more allocations succeed before every one fails; negative: all succeed.
long allocations_left = -1;

void* allocate(std::size_t size) {
  if (allocations_left == 0) throw std::bad_alloc();
  if (allocations_left > 0) --allocations_left;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace plenvora {
namespace {

using Operation = std::function<void(PlenvoraCalendar&)>;

// The same lists in a new calendar, whose derived state is built from nothing.
PlenvoraCalendar built_anew(const PlenvoraCalendar& c) {
  PlenvoraCalendar fresh;
  fresh.open_rules = c.open_rules;
  fresh.break_rules = c.break_rules;
  fresh.open_windows = c.open_windows;
  fresh.closed_windows = c.closed_windows;
  fresh.capacity_windows = c.capacity_windows;
  for (const PlenvoraEntry& entry : c.entries) fresh.entries.push_back(entry);
  fresh.components = c.components;
  fresh.default_capacity = c.default_capacity;
  return fresh;
}

void expect_same_lists(const PlenvoraCalendar& a, const PlenvoraCalendar& b) {
  EXPECT_EQ(a.open_rules, b.open_rules);
  EXPECT_EQ(a.break_rules, b.break_rules);
  EXPECT_EQ(a.open_windows, b.open_windows);
  EXPECT_EQ(a.closed_windows, b.closed_windows);
  EXPECT_EQ(a.capacity_windows, b.capacity_windows);
  EXPECT_TRUE(a.entries == b.entries);
  EXPECT_EQ(a.default_capacity, b.default_capacity);
}

// The answers that read the index of the items, the entry ids and the week of the rules.
void expect_same_answers(const PlenvoraCalendar& c, const PlenvoraCalendar& fresh) {
  const Instant from = day_at(-1, 0), to = day_at(22, 0);
  EXPECT_EQ(build_capacity_timeline(c, from, to).value(),
            build_capacity_timeline(fresh, from, to).value());
  EXPECT_EQ(sum_working_duration(c, from, to).value(), sum_working_duration(fresh, from, to).value());
  for (int hour = 0; hour < 21 * 24; hour += 7) {
    const Instant t = day_at(0, 0) + hours(hour) + Duration::from_seconds(1800 * (hour % 2));
    EXPECT_EQ(collect_windows_at(c, t).value(), collect_windows_at(fresh, t).value()) << t;
  }
  if (c.is_composite()) return;
  // Each item once: a lost item may change no answer above, nor may one held twice.
  for (const ItemEffect effect : {ItemEffect::kOpen, ItemEffect::kClosed, ItemEffect::kCapacity}) {
    std::vector<IndexedItem> held, expected;
    indexed_items(c).overlapping(effect, from, to, [&](const auto& item) { held.push_back(item); });
    indexed_items(fresh).overlapping(effect, from, to,
                                     [&](const auto& item) { expected.push_back(item); });
    EXPECT_EQ(held.size(), expected.size()) << static_cast<int>(effect);
  }
  for (const PlenvoraEntry& entry : fresh.entries) {
    const PlenvoraEntry* found = find_entry(c, entry.id);
    ASSERT_NE(found, nullptr) << entry.id;
    EXPECT_EQ(*found, *find_entry(fresh, entry.id));
  }
  EXPECT_EQ(find_entry(c, "missing"), nullptr);
}

// Runs the operation with the Nth allocation and all after it failing; answers whether it ran
// out of memory.
bool runs_out(long n, const std::function<void()>& operation) {
  allocations_left = n;
  try {
    operation();
    allocations_left = -1;
    return false;
  } catch (const std::bad_alloc&) {
    allocations_left = -1;
    return true;
  }
}

// Runs the operation on copies of the calendar, allocation failing from the Nth on, for N = 0, 1,
// 2, ... until it runs through.
void run_until_enough_memory(const PlenvoraCalendar& before, const Operation& operation) {
  const PlenvoraCalendar fresh = built_anew(before);
  for (long n = 0;; ++n) {
    PlenvoraCalendar c = before;
    if (!runs_out(n, [&] { operation(c); })) return;
    SCOPED_TRACE("allocation " + std::to_string(n) + " failed");
    expect_same_lists(c, before);
    expect_same_answers(c, fresh);
    if (testing::Test::HasFailure()) return;
  }
}

// The entries, windows and overrides given to a calendar by the edits, between syncs.
void add_items(PlenvoraCalendar& c, CalendarGenerator& gen, int count) {
  for (int i = 0; i < count; ++i) {
    const TimeWindow w = gen.window();
    constexpr std::uint8_t kKinds[] = {kEntryOpen, kEntryClosed, kEntryCapacity, 7};
    switch (gen.below(8)) {
      case 0:
        (void)insert_open_window(c, w.start, w.end);
        break;
      case 1:
        (void)insert_closed_window(c, w.start, w.end);
        break;
      case 2:
        (void)insert_capacity_override(c, w.start, w.end, gen.below(4));
        break;
      case 3:
        (void)remove_entry(c, "e" + std::to_string(gen.below(3 * count)));
        break;
      default:
        (void)upsert_entry(c, "e" + std::to_string(gen.below(3 * count)), kKinds[gen.below(4)],
                           w.start, w.end, gen.below(4));
    }
  }
}

// A calendar with `held` items taken into its index, then `pending` more changes not yet taken.
PlenvoraCalendar calendar_with(int held, int pending) {
  CalendarGenerator gen(held * 1000 + pending);
  PlenvoraCalendar c = gen.simple();
  add_items(c, gen, held);
  (void)indexed_items(c);
  add_items(c, gen, pending);
  return c;
}

// The calendar with its first entries removed up to where one more removal closes the empty
// slots of the list.
PlenvoraCalendar one_removal_from_closing(PlenvoraCalendar c) {
  for (;;) {
    PlenvoraCalendar next = c;
    (void)remove_entry(next, next.entries[0].id);
    if (next.entries.generation() != c.entries.generation()) return c;
    c = std::move(next);
  }
}

const struct {
  const char* name;
  int held;
  int pending;
  bool removed = false;
  int appended = 0;
} kStates[] = {
    {"new", 0, 0},
    {"synced", 400, 0},
    {"few pending", 400, 3},
    {"many pending, one by one", 2000, 80},
    {"many pending, rebuilt", 200, 200},
    {"one removal from closing", 400, 3, true},
    {"many appended", 400, 0, false, 100},
    {"few appended", 400, 0, false, 2},
};

// Items appended to the lists directly, which the index takes in by itself.
void append_items(PlenvoraCalendar& c, CalendarGenerator& gen, int count) {
  for (int i = 0; i < count; ++i) {
    c.open_windows.push_back(gen.window());
    c.closed_windows.push_back(gen.window());
    c.capacity_windows.push_back({gen.window(), gen.below(4)});
    c.entries.push_back({"appended" + std::to_string(i), gen.window(), 0, kEntryClosed});
  }
}

PlenvoraCalendar calendar_in(const auto& state) {
  PlenvoraCalendar c = calendar_with(state.held, state.pending);
  CalendarGenerator gen(state.appended);
  append_items(c, gen, state.appended);
  return state.removed ? one_removal_from_closing(std::move(c)) : c;
}

const struct {
  const char* name;
  Operation operation;
} kEdits[] = {
    {"open rule", [](auto& c) { (void)insert_open_rule(c, 2, hm(7), hm(12)); }},
    {"break rule", [](auto& c) { (void)insert_break_rule(c, 3, hm(23), hm(1)); }},
    {"open window", [](auto& c) { (void)insert_open_window(c, day_at(3, 5), day_at(4, 6)); }},
    {"closed window", [](auto& c) { (void)insert_closed_window(c, day_at(5, 5), day_at(5, 9)); }},
    {"holiday", [](auto& c) { (void)insert_holiday(c, day_at(9, 0).date); }},
    {"capacity", [](auto& c) { (void)insert_capacity_override(c, day_at(1, 8), day_at(2, 0), 3); }},
    {"default capacity", [](auto& c) { (void)store_default_capacity(c, 4); }},
    {"new entry",
     [](auto& c) { (void)upsert_entry(c, "new", kEntryClosed, day_at(2, 10), day_at(2, 11), 0); }},
    {"replaced entry",
     [](auto& c) {
       for (const PlenvoraEntry& entry : c.entries) {
         (void)upsert_entry(c, entry.id, kEntryOpen, day_at(6, 1), day_at(6, 20), 0);
         return;
       }
     }},
    {"removed entry",
     [](auto& c) {
       if (!c.entries.empty()) (void)remove_entry(c, c.entries[0].id);
     }},
    {"cleared open rules", [](auto& c) { (void)clear_open_rules(c); }},
    {"cleared break rules", [](auto& c) { (void)clear_break_rules(c); }},
    {"cleared open windows", [](auto& c) { (void)clear_open_windows(c); }},
    {"cleared closed windows", [](auto& c) { (void)clear_closed_windows(c); }},
    {"cleared overrides", [](auto& c) { (void)clear_capacity_overrides(c); }},
    {"cleared entries", [](auto& c) { (void)clear_entries(c); }},
};

// Reads that bring the index, the ids or the week of the rules up to date.
const struct {
  const char* name;
  Operation operation;
} kReads[] = {
    {"index", [](auto& c) { (void)indexed_items(c); }},
    {"ids", [](auto& c) { (void)find_entry(c, "e1"); }},
    {"rules", [](auto& c) { (void)kept_rule_patterns(c); }},
    {"timeline", [](auto& c) { (void)build_capacity_timeline(c, day_at(0, 0), day_at(20, 0)); }},
};

TEST(OutOfMemoryTest, AFailedEditLeavesTheCalendarAsItWas) {
  for (const auto& state : kStates) {
    const PlenvoraCalendar before = calendar_in(state);
    for (const auto& edit : kEdits) {
      SCOPED_TRACE(std::string(state.name) + ", " + edit.name);
      run_until_enough_memory(before, edit.operation);
      if (HasFailure()) return;
    }
  }
}

TEST(OutOfMemoryTest, AFailedReadLeavesAnswersAsAFreshCalendarGives) {
  for (const auto& state : kStates) {
    const PlenvoraCalendar before = calendar_in(state);
    for (const auto& read : kReads) {
      SCOPED_TRACE(std::string(state.name) + ", " + read.name);
      run_until_enough_memory(before, read.operation);
      if (HasFailure()) return;
    }
  }
}

// The week of the rules is kept with the rules it was made from: after a failure, no rules the
// calendar may be given again pass for those of the week kept.
TEST(OutOfMemoryTest, AFailedReadOfTheRulesKeepsNoWeekUnderOtherRules) {
  const PlenvoraCalendar office = office_calendar();
  PlenvoraCalendar before = office;
  (void)kept_rule_patterns(before);
  (void)insert_open_rule(before, 6, hm(8), hm(12));
  (void)insert_break_rule(before, 1, hm(12), hm(13));
  const std::vector<PlenvoraWeeklyRule> kRuleSets[][2] = {
      {office.open_rules, office.break_rules},
      {office.open_rules, before.break_rules},
      {before.open_rules, office.break_rules},
  };
  for (long n = 0;; ++n) {
    PlenvoraCalendar c = before;
    if (!runs_out(n, [&] { (void)kept_rule_patterns(c); })) return;
    SCOPED_TRACE("allocation " + std::to_string(n) + " failed");
    for (const auto& [open, breaks] : kRuleSets) {
      c.open_rules = open;
      c.break_rules = breaks;
      expect_same_answers(c, built_anew(c));
    }
    if (HasFailure()) return;
  }
}

TEST(OutOfMemoryTest, AFailedReadOfACompositeLeavesItsMembersWhole) {
  for (const auto& state : kStates) {
    const PlenvoraCalendar member = calendar_in(state);
    CalendarGenerator gen(7);
    const PlenvoraCalendar other = gen.simple();
    SCOPED_TRACE(state.name);
    for (long n = 0;; ++n) {
      PlenvoraCalendar c = pair(member, other);
      if (!runs_out(n, [&] { (void)build_capacity_timeline(c, day_at(0, 0), day_at(20, 0)); })) {
        break;
      }
      SCOPED_TRACE("allocation " + std::to_string(n) + " failed");
      expect_same_answers(c, built_anew(pair(built_anew(member), other)));
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace plenvora
