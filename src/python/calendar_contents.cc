// What a calendar holds, as Python sees it: the seven content properties, IsComposite and the
// entry lookup. Every read copies from the record, so nothing returned shares with the calendar.
#include <string>
#include <vector>

#include "engine/text.h"
#include "python/calendar_members.h"

namespace plenvora::python::calendar {

PyResult<Ref> default_capacity(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return int_to_python(calendar->default_capacity);
}

PyResult<Ref> is_composite(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return bool_to_python(calendar->is_composite());
}

PyResult<Ref> components(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  std::vector<PlenvoraCalendar> copies;
  extend_calendar_clones(copies, calendar->components);
  return records_to_list(std::move(copies));
}

PyResult<Ref> open_rules(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return weekly_rules_to_list(calendar->open_rules);
}

PyResult<Ref> break_rules(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return weekly_rules_to_list(calendar->break_rules);
}

PyResult<Ref> open_windows(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return time_windows_to_list(calendar->open_windows);
}

PyResult<Ref> closed_windows(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return time_windows_to_list(calendar->closed_windows);
}

PyResult<Ref> capacity_overrides(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return records_to_list(calendar->capacity_windows);
}

PyResult<Ref> entries(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return records_to_list(clone_entry_list(calendar->entries));
}

PyResult<Ref> get_entry(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const std::string id, arguments.convert(0, text_from_python));
  if (is_blank_text(id)) return value_error(std::string(kEmptyEntryId));
  const PlenvoraEntry* found = find_entry(*calendar, id);
  if (found == nullptr) return Ref::borrow(Py_None);
  return create_entry_object(*found);
}

}  // namespace plenvora::python::calendar
