/*
 * Converts between the serialisable Definition and a simple PlenvoraCalendar. Building replays
 * every list through the calendar's own edit functions, so their checks apply and the error from
 * the first edit that fails is returned. Reading back copies the calendar's lists member by
 * member, in their stored order, and refuses a composite calendar, which a Definition has no field
 * to hold.
 */
#include "definition/definition_conversion.h"

#include <string>
#include <utility>

namespace plenvora {
namespace {

// Replays the definition into a new calendar in the fixed order: default capacity, open rules,
// break rules, open windows, closed windows, capacity windows, entries.
Status replay(const Definition& definition, PlenvoraCalendar& calendar) {
  // Each edit's Status ends the replay at the first failure, so no later items are applied.
  if (Status s = store_default_capacity(calendar, definition.defaultCapacity); !s.ok()) return s;
  for (const RuleDefinition& rule : definition.openRules) {
    if (Status s = insert_open_rule(calendar, rule.day, rule.start, rule.end); !s.ok()) return s;
  }
  for (const RuleDefinition& rule : definition.breakRules) {
    if (Status s = insert_break_rule(calendar, rule.day, rule.start, rule.end); !s.ok()) return s;
  }
  for (const WindowDefinition& window : definition.openWindows) {
    if (Status s = insert_open_window(calendar, window.start, window.end); !s.ok()) return s;
  }
  for (const WindowDefinition& window : definition.closedWindows) {
    if (Status s = insert_closed_window(calendar, window.start, window.end); !s.ok()) return s;
  }
  for (const CapacityDefinition& window : definition.capacityWindows) {
    if (Status s = insert_capacity_override(calendar, window.start, window.end, window.capacity);
        !s.ok()) {
      return s;
    }
  }
  for (const EntryDefinition& entry : definition.entries) {
    if (Status s = upsert_entry(calendar, entry.id, entry.kind, entry.start, entry.end,
                                entry.capacity);
        !s.ok()) {
      return s;
    }
  }
  return {};
}

}  // namespace

Result<PlenvoraCalendar> build_calendar_from_definition(const Definition& definition) {
  PlenvoraCalendar calendar;
  // On failure the partly built calendar is discarded and only the error is returned.
  if (Status s = replay(definition, calendar); !s.ok()) return std::move(s).error();
  return calendar;
}

Result<Definition> build_definition_from_calendar(const PlenvoraCalendar& calendar) {
  // A composite is rejected with a runtime error before anything is copied.
  if (calendar.is_composite()) return runtime_error(std::string(kCompositeNotSerializable));
  Definition definition;
  definition.defaultCapacity = calendar.default_capacity;
  for (const PlenvoraWeeklyRule& rule : calendar.open_rules) {
    definition.openRules.push_back({rule.day, rule.start, rule.end});
  }
  for (const PlenvoraWeeklyRule& rule : calendar.break_rules) {
    definition.breakRules.push_back({rule.day, rule.start, rule.end});
  }
  for (const TimeWindow& window : calendar.open_windows) {
    definition.openWindows.push_back({window.start, window.end});
  }
  for (const TimeWindow& window : calendar.closed_windows) {
    definition.closedWindows.push_back({window.start, window.end});
  }
  for (const PlenvoraCapacityWindow& window : calendar.capacity_windows) {
    definition.capacityWindows.push_back(
        {window.window.start, window.window.end, window.capacity});
  }
  // Entries are copied through the shared helper, the same one other callers use to append into an
  // existing list.
  copy_entries_to_definitions(calendar.entries, definition.entries);
  return definition;
}

void copy_entries_to_definitions(const EntryList& entries,
                                 std::vector<EntryDefinition>& target) {
  // Appends after any definitions already in the target, reserving once for the combined size.
  target.reserve(target.size() + entries.size());
  for (const PlenvoraEntry& entry : entries) {
    // Keeps the order of the entry list; the window is split back into separate start and end.
    target.push_back(
        {entry.id, entry.kind, entry.window.start, entry.window.end, entry.capacity});
  }
}

}  // namespace plenvora
