#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component_list.h"
#include "engine/entry_list.h"
#include "engine/error.h"
#include "engine/item_index.h"
#include "engine/time_window.h"
#include "engine/week_pattern.h"
#include "engine/weekly_rule.h"

namespace plenvora {

inline constexpr std::string_view kCompositeRefusal =
    "Composite calendars are query-only. Add rules to source calendars before composing.";
inline constexpr std::string_view kEndBeforeStart = "End must be greater than or equal to start.";
inline constexpr std::string_view kNegativeCapacity = "Capacity cannot be negative.";
inline constexpr std::string_view kEmptyEntryId = "Entry id cannot be empty.";

// Entry kinds. Entries store the kind as a plain byte without a range check.
inline constexpr std::uint8_t kEntryOpen = 0;
inline constexpr std::uint8_t kEntryClosed = 1;
inline constexpr std::uint8_t kEntryCapacity = 2;

struct PlenvoraCapacityWindow {
  TimeWindow window;
  std::int32_t capacity;  // >= 0

  friend constexpr bool operator==(const PlenvoraCapacityWindow&,
                                   const PlenvoraCapacityWindow&) = default;
};

// The calendar record. A non-empty component list makes it a query-only composite whose own
// lists stay empty. Copies share the members of a composite (they are read-only) and copy
// everything else; copying and releasing never recurse, so composites nested to any depth never
// exhaust the native stack. The lists change through the edits below, or by appending to them:
// the index follows appended items by itself, while replacing, removing or clearing items
// elsewhere would leave it behind. A calendar moved from holds empty lists (its default capacity
// stays) and takes edits and questions as a new one does.
struct PlenvoraCalendar {
  std::vector<PlenvoraWeeklyRule> open_rules;
  std::vector<PlenvoraWeeklyRule> break_rules;
  std::vector<TimeWindow> open_windows;
  std::vector<TimeWindow> closed_windows;
  std::vector<PlenvoraCapacityWindow> capacity_windows;
  EntryList entries;
  ComponentList components;
  std::int32_t default_capacity = 1;  // >= 0
  // Derived from the lists; brought up to date by indexed_items, also on a const calendar.
  mutable ItemIndex index;
  // Derived from the rules; brought up to date by kept_rule_patterns, also on a const calendar.
  RulePatternCache rule_patterns;

  bool is_composite() const noexcept { return !components.empty(); }
};

// Edits. Each returns the first failing check's error and then leaves the calendar unchanged.
Status insert_open_rule(PlenvoraCalendar& calendar, std::uint8_t day, TimeOfDay start,
                        TimeOfDay end);
Status insert_break_rule(PlenvoraCalendar& calendar, std::uint8_t day, TimeOfDay start,
                         TimeOfDay end);
Status insert_open_window(PlenvoraCalendar& calendar, Instant start, Instant end);
Status insert_closed_window(PlenvoraCalendar& calendar, Instant start, Instant end);
Status insert_holiday(PlenvoraCalendar& calendar, Date date);
Status store_default_capacity(PlenvoraCalendar& calendar, std::int32_t capacity);
Status insert_capacity_override(PlenvoraCalendar& calendar, Instant start, Instant end,
                                std::int32_t capacity);
Status upsert_entry(PlenvoraCalendar& calendar, std::string id, std::uint8_t kind, Instant start,
                    Instant end, std::int32_t capacity);

// Empty one list of a simple calendar; a composite is refused.
Status clear_open_rules(PlenvoraCalendar& calendar);
Status clear_break_rules(PlenvoraCalendar& calendar);
Status clear_open_windows(PlenvoraCalendar& calendar);
Status clear_closed_windows(PlenvoraCalendar& calendar);
Status clear_capacity_overrides(PlenvoraCalendar& calendar);
Status clear_entries(PlenvoraCalendar& calendar);

// The index of the calendar's own one-off items, up to date with its lists.
const ItemIndex& indexed_items(const PlenvoraCalendar& calendar);

// The week of the calendar's rules, up to date with them.
const RulePatterns& kept_rule_patterns(const PlenvoraCalendar& calendar);

// The checks of upsert_entry, in its order: a composite calendar, a blank id, a negative
// capacity of a Capacity entry, then end before start.
Status check_entry(const PlenvoraCalendar& calendar, std::string_view id, std::uint8_t kind,
                   Instant start, Instant end, std::int32_t capacity);

// The checks of a weekly rule, in this order: a day above 6, then equal start and end.
Status check_weekly_rule(std::uint8_t day, TimeOfDay start, TimeOfDay end);

// Whether the rule covers the instant: an overnight rule covers its day from start on and the
// next day before end, so not the evening of the last date of the date range, which has no next
// day, nor the morning of the first date, whose previous day's rule window does not exist.
bool rule_holds(const PlenvoraWeeklyRule& rule, const Instant& instant) noexcept;

// The rule's window that begins on the date, whatever the date's weekday: it ends on the next
// day for an overnight rule (on the same date when the date has no next day).
TimeWindow rule_window_on(const PlenvoraWeeklyRule& rule, Date date) noexcept;

// The composite refusal when the calendar is composite; success otherwise.
Status check_editable(const PlenvoraCalendar& calendar);

// The first entry whose id equals the given one byte for byte, or nullptr.
const PlenvoraEntry* find_entry(const PlenvoraCalendar& calendar, std::string_view id);

// Removes the first entry with exactly this id, keeping the order of the rest. Refuses a
// composite, then a blank id. Answers whether an entry was removed.
Result<bool> remove_entry(PlenvoraCalendar& calendar, std::string_view id);

// Copies: every list copied, the members of a composite shared.
PlenvoraCalendar clone_calendar(const PlenvoraCalendar& calendar);
std::vector<PlenvoraEntry> clone_entry_list(const EntryList& entries);
// Appends a copy of each member, in order.
void extend_calendar_clones(std::vector<PlenvoraCalendar>& target, const ComponentList& members);

}  // namespace plenvora
