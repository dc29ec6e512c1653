// The members that change a calendar, and the static constructors built on the same edits.
// A changing member holds the calendar exclusively from before its first conversion until it
// returns, converts its arguments in parameter order, then runs one engine edit, whose checks
// leave the calendar unchanged on failure.
#include <cstdint>
#include <string>
#include <vector>

#include "python/calendar_members.h"

namespace plenvora::python::calendar {
namespace {

using RuleEdit = Status (*)(PlenvoraCalendar&, std::uint8_t, TimeOfDay, TimeOfDay);
using WindowEdit = Status (*)(PlenvoraCalendar&, Instant, Instant);

// Monday to Friday in DayOfWeek numbering. The edit's refusals do not depend on the day, so a
// refusal comes at Monday and leaves the calendar unchanged.
Status insert_weekday_rules(PlenvoraCalendar& calendar, RuleEdit edit, TimeOfDay start,
                            TimeOfDay end) {
  // Days 1 to 5 each get one call with the same start and end; the first failing status is
  // returned at once, so the later days are never attempted.
  for (std::uint8_t day = 1; day <= 5; ++day) {
    if (Status status = edit(calendar, day, start, end); !status.ok()) return status;
  }
  return {};
}

// The value of the variadic argument at position i; its conversion errors pass unchanged.
PyObject* item(const Arguments& arguments, Py_ssize_t i) {
  // PyTuple_GetItem returns a borrowed reference, and for an index outside the tuple it returns
  // NULL with IndexError set; callers here index only below the count they have already checked.
  return PyTuple_GetItem(arguments.rest(), i);
}

// Shared by AddOpenRule and AddBreakRule, which differ only in edit. The exclusive borrow comes
// first, then day, start and end in that order, so a bad day is reported before a bad start; the
// answer is the calendar object itself, which lets calls chain.
PyResult<Ref> add_rule(PyObject* self, const Arguments& arguments, RuleEdit edit) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const std::uint8_t day, arguments.convert(0, uint8_from_python));
  PLENVORA_TRY(const TimeOfDay start, arguments.convert(1, time_of_day_from_python));
  PLENVORA_TRY(const TimeOfDay end, arguments.convert(2, time_of_day_from_python));
  PLENVORA_CHECK(edit(*calendar, day, start, end));
  return calendar.self();
}

// Shared by both weekday rule members: the two times are converted once and reused for all five
// days.
PyResult<Ref> add_weekday_rules(PyObject* self, const Arguments& arguments, RuleEdit edit) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const TimeOfDay start, arguments.convert(0, time_of_day_from_python));
  PLENVORA_TRY(const TimeOfDay end, arguments.convert(1, time_of_day_from_python));
  PLENVORA_CHECK(insert_weekday_rules(*calendar, edit, start, end));
  return calendar.self();
}

// Shared by AddOpenWindow and AddClosedWindow; start, then end, then the one edit.
PyResult<Ref> add_window(PyObject* self, const Arguments& arguments, WindowEdit edit) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  PLENVORA_CHECK(edit(*calendar, start, end));
  return calendar.self();
}

// Shared by the three Set*Window members; kind selects which one, and only kEntryCapacity reads a
// fourth argument.
PyResult<Ref> set_entry(PyObject* self, const Arguments& arguments, std::uint8_t kind) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(std::string id, arguments.convert(0, text_from_python));
  PLENVORA_TRY(const Instant start, arguments.convert(1, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(2, instant_from_python));
  // Open and closed entries pass 0: SetOpenWindow("a", s, e) sends capacity 0, while
  // SetCapacityWindow("a", s, e, 3) sends 3.
  std::int32_t capacity = 0;
  if (kind == kEntryCapacity) {
    PLENVORA_TRY(capacity, arguments.convert(3, int32_from_python));
  }
  // The id is moved into the edit because nothing reads it afterwards.
  PLENVORA_CHECK(upsert_entry(*calendar, std::move(id), kind, start, end, capacity));
  return calendar.self();
}

// Takes the engine's clear function as a pointer; no arguments are converted, so the borrow is
// followed directly by the edit.
PyResult<Ref> clear_list(PyObject* self, Status (*clear)(PlenvoraCalendar&)) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_CHECK(clear(*calendar));
  return calendar.self();
}

}  // namespace

// Static constructor: no calendar is borrowed, and a fresh local calendar gets the weekday open
// rules; only on success is it moved into a new Python object, so a refused edit leaves no object
// behind.
PyResult<Ref> weekdays(PyObject*, const Arguments& arguments) {
  PLENVORA_TRY(const TimeOfDay start, arguments.convert(0, time_of_day_from_python));
  PLENVORA_TRY(const TimeOfDay end, arguments.convert(1, time_of_day_from_python));
  PlenvoraCalendar calendar;
  PLENVORA_CHECK(insert_weekday_rules(calendar, insert_open_rule, start, end));
  return create_calendar_object(std::move(calendar));
}

// Same pattern as Weekdays, with one open window instead of five rules.
PyResult<Ref> window(PyObject*, const Arguments& arguments) {
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  PlenvoraCalendar calendar;
  PLENVORA_CHECK(insert_open_window(calendar, start, end));
  return create_calendar_object(std::move(calendar));
}

PyResult<Ref> set_default_capacity(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const std::int32_t value, arguments.convert(0, int32_from_python));
  PLENVORA_CHECK(store_default_capacity(*calendar, value));
  return calendar.self();
}

// Dispatches on the number of variadic arguments after taking the exclusive borrow: Capacity(5)
// does what SetDefaultCapacity(5) does, and Capacity(s, e, 2) does what AddCapacityOverride(s, e,
// 2) does.
PyResult<Ref> capacity(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  // The variadic values live in the rest tuple, so they are read with item rather than by position
  // through convert.
  const Py_ssize_t count = PyTuple_Size(arguments.rest());
  if (count == 1) {
    PLENVORA_TRY(const std::int32_t value, int32_from_python(item(arguments, 0)));
    PLENVORA_CHECK(store_default_capacity(*calendar, value));
  } else if (count == 3) {
    PLENVORA_TRY(const Instant start, instant_from_python(item(arguments, 0)));
    PLENVORA_TRY(const Instant end, instant_from_python(item(arguments, 1)));
    PLENVORA_TRY(const std::int32_t value, int32_from_python(item(arguments, 2)));
    PLENVORA_CHECK(insert_capacity_override(*calendar, start, end, value));
  } else {
    // Any other count, such as 0 or 2, is refused before any edit is made.
    return value_error("Capacity expects 1 or 3 arguments.");
  }
  return calendar.self();
}

PyResult<Ref> add_open_rule(PyObject* self, const Arguments& arguments) {
  return add_rule(self, arguments, insert_open_rule);
}

PyResult<Ref> add_weekday_open_rule(PyObject* self, const Arguments& arguments) {
  return add_weekday_rules(self, arguments, insert_open_rule);
}

PyResult<Ref> add_break_rule(PyObject* self, const Arguments& arguments) {
  return add_rule(self, arguments, insert_break_rule);
}

PyResult<Ref> add_weekday_break_rule(PyObject* self, const Arguments& arguments) {
  return add_weekday_rules(self, arguments, insert_break_rule);
}

PyResult<Ref> add_open_window(PyObject* self, const Arguments& arguments) {
  return add_window(self, arguments, insert_open_window);
}

// The same edit that Close makes when given a single argument.
PyResult<Ref> add_holiday(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const Date date, arguments.convert(0, date_from_python));
  PLENVORA_CHECK(insert_holiday(*calendar, date));
  return calendar.self();
}

// One argument is read as a date and adds a holiday; two are read as instants and add a closed
// window, as AddClosedWindow does.
PyResult<Ref> close(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  const Py_ssize_t count = PyTuple_Size(arguments.rest());
  if (count == 1) {
    PLENVORA_TRY(const Date date, date_from_python(item(arguments, 0)));
    PLENVORA_CHECK(insert_holiday(*calendar, date));
  } else if (count == 2) {
    PLENVORA_TRY(const Instant start, instant_from_python(item(arguments, 0)));
    PLENVORA_TRY(const Instant end, instant_from_python(item(arguments, 1)));
    PLENVORA_CHECK(insert_closed_window(*calendar, start, end));
  } else {
    return value_error("Close expects 1 or 2 arguments.");
  }
  return calendar.self();
}

PyResult<Ref> add_closed_window(PyObject* self, const Arguments& arguments) {
  return add_window(self, arguments, insert_closed_window);
}

PyResult<Ref> add_capacity_override(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  PLENVORA_TRY(const std::int32_t value, arguments.convert(2, int32_from_python));
  PLENVORA_CHECK(insert_capacity_override(*calendar, start, end, value));
  return calendar.self();
}

// The three Set*Window members differ only in the kind they pass to set_entry.
PyResult<Ref> set_open_window(PyObject* self, const Arguments& arguments) {
  return set_entry(self, arguments, kEntryOpen);
}

PyResult<Ref> set_closed_window(PyObject* self, const Arguments& arguments) {
  return set_entry(self, arguments, kEntryClosed);
}

PyResult<Ref> set_capacity_window(PyObject* self, const Arguments& arguments) {
  return set_entry(self, arguments, kEntryCapacity);
}

// Unlike the other edits, this answers with whether an entry was removed instead of with the
// calendar.
PyResult<Ref> remove_entry(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  PLENVORA_TRY(const std::string id, arguments.convert(0, text_from_python));
  // Qualified because this namespace's own remove_entry would otherwise be found first and hide
  // the engine function.
  PLENVORA_TRY(const bool removed, plenvora::remove_entry(*calendar, id));
  return bool_to_python(removed);
}

// The clear members name the engine functions with plenvora:: for the same reason: each engine
// function shares its name with the member here.
PyResult<Ref> clear_open_rules(PyObject* self) {
  return clear_list(self, plenvora::clear_open_rules);
}

PyResult<Ref> clear_open_windows(PyObject* self) {
  return clear_list(self, plenvora::clear_open_windows);
}

PyResult<Ref> clear_break_rules(PyObject* self) {
  return clear_list(self, plenvora::clear_break_rules);
}

PyResult<Ref> clear_closed_windows(PyObject* self) {
  return clear_list(self, plenvora::clear_closed_windows);
}

PyResult<Ref> clear_capacity_overrides(PyObject* self) {
  return clear_list(self, plenvora::clear_capacity_overrides);
}

PyResult<Ref> clear_entries(PyObject* self) {
  return clear_list(self, plenvora::clear_entries);
}

PyResult<Ref> clear(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
  // Clear resets the calendar by assignment instead of through an engine edit, so check_editable
  // runs first; a calendar that it refuses keeps its contents.
  PLENVORA_CHECK(check_editable(*calendar));
  *calendar = PlenvoraCalendar{};
  return calendar.self();
}

}  // namespace plenvora::python::calendar
