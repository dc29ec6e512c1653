/*
 * Carries out edits and lookups on a PlenvoraCalendar. Each edit first refuses a composite with a
 * runtime error, then checks its values with value errors. A list changes only when every check
 * passes, so a refused edit leaves the calendar as it was. Entries are found by id through the
 * calendar's index, which is synced with the entry list before each lookup and told when an
 * indexed list is cleared or an entry is replaced or removed. The rule helpers decide whether a
 * weekly rule covers an instant and give its window on a date.
 */
#include "engine/calendar.h"

#include <algorithm>
#include <utility>

#include "engine/text.h"

namespace plenvora {
namespace {

// The composite check comes before the rule's own checks, so a composite gets the composite
// refusal even for a bad day.
Status check_rule(const PlenvoraCalendar& calendar, std::uint8_t day, TimeOfDay start,
                  TimeOfDay end) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  return check_weekly_rule(day, start, end);
}

template <class List>
Status clear_list(PlenvoraCalendar& calendar, List& list) {
  if (Status status = check_editable(calendar); !status.ok()) return status;
  list.clear();
  return {};
}

// The index forgets the list only when clearing succeeded, so a refused composite leaves both
// untouched.
Status clear_indexed_list(PlenvoraCalendar& calendar, auto& list, ItemList indexed) {
  Status status = clear_list(calendar, list);
  if (status.ok()) calendar.index.forget(indexed);
  return status;
}

Status check_window(const PlenvoraCalendar& calendar, const Instant& start, const Instant& end) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  // Equal start and end pass, so an empty window is accepted.
  if (end < start) return value_error(std::string(kEndBeforeStart));
  return {};
}

}  // namespace

Status check_weekly_rule(std::uint8_t day, TimeOfDay start, TimeOfDay end) {
  // Start after end is allowed and makes an overnight rule; only equal times are refused.
  if (day > 6) return value_error("Day must be in DayOfWeek range 0..6.");
  if (start == end) return value_error("Start and end cannot be the same time.");
  return {};
}

bool rule_holds(const PlenvoraWeeklyRule& rule, const Instant& instant) noexcept {
  const std::uint8_t weekday = instant.date.weekday();
  const TimeOfDay time = instant.time;
  // A same-day rule holds on its day in the half-open span [start, end). An overnight rule such as
  // day 5, 22:00 to 06:00, holds on weekday 5 from 22:00 and on weekday 6 before 06:00. For day 6,
  // the modulo puts the morning part on weekday 0.
  if (rule.start < rule.end) return rule.day == weekday && rule.start <= time && time < rule.end;
  // An overnight rule's window needs the day after its own: the evening part on the last date of
  // the date range and the morning part on the first date are windows no date can hold.
  return (rule.day == weekday && time >= rule.start && instant.date.next_day()) ||
         ((rule.day + 1) % 7 == weekday && time < rule.end && instant.date.previous_day());
}

TimeWindow rule_window_on(const PlenvoraWeeklyRule& rule, Date date) noexcept {
  // For 22:00 to 06:00 on date D the window is D 22:00 to D+1 06:00; a same-day rule stays on D.
  const Date end_date = rule.start < rule.end ? date : date.next_day().value_or(date);
  return {at(date, rule.start), at(end_date, rule.end)};
}

Status check_editable(const PlenvoraCalendar& calendar) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  return {};
}

Status insert_open_rule(PlenvoraCalendar& calendar, std::uint8_t day, TimeOfDay start,
                        TimeOfDay end) {
  Status status = check_rule(calendar, day, start, end);
  if (status.ok()) calendar.open_rules.push_back({day, start, end});
  return status;
}

Status insert_break_rule(PlenvoraCalendar& calendar, std::uint8_t day, TimeOfDay start,
                         TimeOfDay end) {
  Status status = check_rule(calendar, day, start, end);
  if (status.ok()) calendar.break_rules.push_back({day, start, end});
  return status;
}

Status insert_open_window(PlenvoraCalendar& calendar, Instant start, Instant end) {
  Status status = check_window(calendar, start, end);
  if (status.ok()) calendar.open_windows.push_back({start, end});
  return status;
}

Status insert_closed_window(PlenvoraCalendar& calendar, Instant start, Instant end) {
  Status status = check_window(calendar, start, end);
  if (status.ok()) calendar.closed_windows.push_back({start, end});
  return status;
}

Status insert_holiday(PlenvoraCalendar& calendar, Date date) {
  // A holiday is a closed window from midnight to the next midnight. The last date has no next day
  // and gives an overflow error, which comes before the composite check made by
  // insert_closed_window.
  const std::optional<Date> next = date.next_day();
  if (!next) return overflow_error("Date overflow.");
  return insert_closed_window(calendar, at(date, {0, 0}), at(*next, {0, 0}));
}

Status store_default_capacity(PlenvoraCalendar& calendar, std::int32_t capacity) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  // Zero passes; only negative capacities are refused.
  if (capacity < 0) return value_error(std::string(kNegativeCapacity));
  calendar.default_capacity = capacity;
  return {};
}

Status insert_capacity_override(PlenvoraCalendar& calendar, Instant start, Instant end,
                                std::int32_t capacity) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  if (capacity < 0) return value_error(std::string(kNegativeCapacity));
  if (end < start) return value_error(std::string(kEndBeforeStart));
  calendar.capacity_windows.push_back({{start, end}, capacity});
  return {};
}

Status check_entry(const PlenvoraCalendar& calendar, std::string_view id, std::uint8_t kind,
                   Instant start, Instant end, std::int32_t capacity) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  if (is_blank_text(id)) return value_error(std::string(kEmptyEntryId));
  // Only a Capacity entry has its capacity checked; Open and Closed entries keep whatever value is
  // passed.
  if (kind == kEntryCapacity && capacity < 0) return value_error(std::string(kNegativeCapacity));
  if (end < start) return value_error(std::string(kEndBeforeStart));
  return {};
}

Status upsert_entry(PlenvoraCalendar& calendar, std::string id, std::uint8_t kind, Instant start,
                    Instant end, std::int32_t capacity) {
  // The checks read id before it is moved into the entry below.
  if (Status s = check_entry(calendar, id, kind, start, end, capacity); !s.ok()) return s;
  PlenvoraEntry entry{std::move(id), {start, end}, capacity, kind};
  ItemIndex& index = calendar.index;
  // Syncing first lets the lookup see entries appended since the last sync.
  index.sync_ids(calendar.entries);
  if (const std::optional<std::size_t> slot = index.find_entry(calendar.entries, entry.id)) {
    // The index is told of the replacement while the old entry is still in the slot. The new entry
    // then takes the same position, so the list order is kept.
    index.replace_entry(calendar.entries, *slot);
    calendar.entries.slot(*slot) = std::move(entry);
  } else {
    // A new id goes to the end of the list.
    calendar.entries.push_back(std::move(entry));
  }
  return {};
}

const PlenvoraEntry* find_entry(const PlenvoraCalendar& calendar, std::string_view id) {
  // The index is mutable, so a const calendar can still be synced before the lookup.
  calendar.index.sync_ids(calendar.entries);
  const std::optional<std::size_t> slot = calendar.index.find_entry(calendar.entries, id);
  return slot ? &calendar.entries.slot(*slot) : nullptr;
}

Result<bool> remove_entry(PlenvoraCalendar& calendar, std::string_view id) {
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeRefusal));
  // A blank id is an error, while an id that is not found answers false.
  if (is_blank_text(id)) return value_error(std::string(kEmptyEntryId));
  ItemIndex& index = calendar.index;
  index.sync_ids(calendar.entries);
  const std::optional<std::size_t> slot = index.find_entry(calendar.entries, id);
  if (!slot) return false;
  index.remove_entry(calendar.entries, *slot);
  return true;
}

Status clear_open_rules(PlenvoraCalendar& calendar) {
  // Rule lists are cleared without an index call, unlike the window and entry lists below.
  return clear_list(calendar, calendar.open_rules);
}

Status clear_break_rules(PlenvoraCalendar& calendar) {
  return clear_list(calendar, calendar.break_rules);
}

Status clear_open_windows(PlenvoraCalendar& calendar) {
  return clear_indexed_list(calendar, calendar.open_windows, ItemList::kOpenWindows);
}

Status clear_closed_windows(PlenvoraCalendar& calendar) {
  return clear_indexed_list(calendar, calendar.closed_windows, ItemList::kClosedWindows);
}

Status clear_capacity_overrides(PlenvoraCalendar& calendar) {
  return clear_indexed_list(calendar, calendar.capacity_windows, ItemList::kCapacityWindows);
}

Status clear_entries(PlenvoraCalendar& calendar) {
  return clear_indexed_list(calendar, calendar.entries, ItemList::kEntries);
}

const ItemIndex& indexed_items(const PlenvoraCalendar& calendar) {
  // sync takes the whole calendar, whereas the entry lookups call sync_ids on the entries alone.
  calendar.index.sync(calendar);
  return calendar.index;
}

const RulePatterns& kept_rule_patterns(const PlenvoraCalendar& calendar) {
  return calendar.rule_patterns.patterns(calendar.open_rules, calendar.break_rules);
}

PlenvoraCalendar clone_calendar(const PlenvoraCalendar& calendar) { return calendar; }

std::vector<PlenvoraEntry> clone_entry_list(const EntryList& entries) {
  return {entries.begin(), entries.end()};
}

void extend_calendar_clones(std::vector<PlenvoraCalendar>& target, const ComponentList& members) {
  // One reservation covers all members before the copies are appended in order.
  target.reserve(target.size() + members.size());
  for (const PlenvoraCalendar& member : members) target.push_back(member);
}

}  // namespace plenvora
