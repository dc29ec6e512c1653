// What a calendar holds, as Python sees it: the seven content properties, IsComposite and the
// entry lookup. Every read copies from the record, so nothing returned shares with the calendar;
// the lists are made from the copies once the calendar's borrow has ended.
#include <string>
#include <vector>

#include "engine/text.h"
#include "python/calendar_members.h"

namespace plenvora::python::calendar {

// Plain values become objects at once, under the borrow, without an Answer. Only the list members
// put off their conversion.
PyResult<Ref> default_capacity(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return int_to_python(calendar->default_capacity);
}

PyResult<Ref> is_composite(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return bool_to_python(calendar->is_composite());
}

// The components are cloned into a vector of records, so the list built later holds new calendars
// that share nothing with this calendar's members.
PyResult<Answer> components(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  std::vector<PlenvoraCalendar> copies;
  extend_calendar_clones(copies, calendar->components);
  return Answer(std::move(copies), records_to_list<PlenvoraCalendar>);
}

PyResult<Answer> open_rules(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  // Answer takes its records by value, so the rule vector is copied here, while the borrow is
  // still held.
  return Answer(calendar->open_rules, weekly_rules_to_list);
}

PyResult<Answer> break_rules(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return Answer(calendar->break_rules, weekly_rules_to_list);
}

PyResult<Answer> open_windows(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return Answer(calendar->open_windows, time_windows_to_list);
}

PyResult<Answer> closed_windows(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return Answer(calendar->closed_windows, time_windows_to_list);
}

PyResult<Answer> capacity_overrides(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return Answer(calendar->capacity_windows, records_to_list<PlenvoraCapacityWindow>);
}

PyResult<Answer> entries(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  // Entries are copied through clone_entry_list rather than by copying the vector directly.
  return Answer(clone_entry_list(calendar->entries), records_to_list<PlenvoraEntry>);
}

// A blank id is refused with a ValueError before the lookup. An id that matches no entry gives
// None as a new reference, and a match gives a new entry object made from the found record.
PyResult<Ref> get_entry(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const std::string id, arguments.convert(0, text_from_python));
  if (is_blank_text(id)) return value_error(std::string(kEmptyEntryId));
  const PlenvoraEntry* found = find_entry(*calendar, id);
  if (found == nullptr) return Ref::borrow(Py_None);
  return create_entry_object(*found);
}

}  // namespace plenvora::python::calendar
