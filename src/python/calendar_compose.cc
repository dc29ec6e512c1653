// Composite calendars: And and Intersect. A composite holds copies of the calendars it was made
// from, taken when it is made, so later changes to them never reach it. The copies are read-only
// members that composites made from it share, so composing never copies a composite's members.
#include <unordered_map>
#include <utility>

#include "python/calendar_members.h"

namespace plenvora::python::calendar {
namespace {

// A query-only calendar over the given members: own lists empty, default capacity 1.
PyResult<Ref> create_composite(ComponentList members) {
  PlenvoraCalendar composite;
  composite.components = std::move(members);
  return create_calendar_object(std::move(composite));
}

}  // namespace

// A calendar composed with itself gets one copy twice, so that it is evaluated once.
PyResult<Ref> and_(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const auto other, borrow_calendar_argument(arguments[0], "other"));
  ComponentList members;
  members.push_back(clone_calendar(*calendar));
  if (arguments[0] == self) {
    members.push_back(members.members().front());
  } else {
    members.push_back(clone_calendar(*other));
  }
  return create_composite(std::move(members));
}

// Likewise, a calendar given more than once gets one copy.
PyResult<Ref> intersect(PyObject*, const Arguments& arguments) {
  const Py_ssize_t count = PyTuple_Size(arguments.rest());
  if (count == 0) return value_error("At least one calendar is required.");
  if (count == 1) {
    PLENVORA_TRY(const auto calendar, borrow_calendar(PyTuple_GetItem(arguments.rest(), 0)));
    return create_calendar_object(clone_calendar(*calendar));
  }
  ComponentList members;
  members.reserve(static_cast<std::size_t>(count));
  std::unordered_map<PyObject*, ComponentList::Member> copies;
  for (Py_ssize_t i = 0; i < count; ++i) {
    PyObject* item = PyTuple_GetItem(arguments.rest(), i);
    PLENVORA_TRY(const auto calendar, borrow_calendar(item));
    ComponentList::Member& copy = copies[item];
    if (!copy) copy = ComponentList::make_member(clone_calendar(*calendar));
    members.push_back(copy);
  }
  return create_composite(std::move(members));
}

}  // namespace plenvora::python::calendar
