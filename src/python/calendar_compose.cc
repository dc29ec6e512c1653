// Composite calendars: And and Intersect. A composite holds deep copies of the calendars it was
// made from, so later changes to them never reach it.
#include <utility>
#include <vector>

#include "python/calendar_members.h"

namespace plenvora::python::calendar {
namespace {

// A query-only calendar over the given components: own lists empty, default capacity 1.
PyResult<Ref> create_composite(std::vector<PlenvoraCalendar> components) {
  PlenvoraCalendar composite;
  composite.components = std::move(components);
  return create_calendar_object(std::move(composite));
}

}  // namespace

PyResult<Ref> and_(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const auto other, borrow_calendar_argument(arguments[0], "other"));
  std::vector<PlenvoraCalendar> components;
  components.push_back(clone_calendar(*calendar));
  components.push_back(clone_calendar(*other));
  return create_composite(std::move(components));
}

PyResult<Ref> intersect(PyObject*, const Arguments& arguments) {
  const Py_ssize_t count = PyTuple_Size(arguments.rest());
  if (count == 0) return value_error("At least one calendar is required.");
  std::vector<PlenvoraCalendar> copies;
  copies.reserve(static_cast<std::size_t>(count));
  for (Py_ssize_t i = 0; i < count; ++i) {
    PLENVORA_TRY(const auto calendar, borrow_calendar(PyTuple_GetItem(arguments.rest(), i)));
    copies.push_back(clone_calendar(*calendar));
  }
  if (count == 1) return create_calendar_object(std::move(copies.front()));
  return create_composite(std::move(copies));
}

}  // namespace plenvora::python::calendar
