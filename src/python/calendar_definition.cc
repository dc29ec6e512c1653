// A calendar to and from its definition and the definition's JSON text. Only simple calendars
// convert; a composite is refused before anything is written.
#include <string>

#include "definition/definition_conversion.h"
#include "definition/json_writer.h"
#include "python/calendar_members.h"
#include "python/definition_arguments.h"

namespace plenvora::python::calendar {

// Borrows the calendar, builds its Definition, and moves that definition into a new Python
// definition object.
PyResult<Ref> to_definition(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(Definition definition, build_definition_from_calendar(*calendar));
  return create_definition_object(std::move(definition));
}

PyResult<Ref> to_json(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  // The indented flag is read before the definition is built, so a bad flag fails the call without
  // converting the calendar.
  PLENVORA_TRY(const bool indented, indented_argument(arguments));
  PLENVORA_TRY(const Definition definition, build_definition_from_calendar(*calendar));
  return text_to_python(write_definition_json(definition, indented));
}

// Static: the unused first parameter stands for no instance, and the calendar is built from the
// borrowed argument and then moved into a new Python calendar object.
PyResult<Ref> from_definition(PyObject*, const Arguments& arguments) {
  PLENVORA_TRY(const auto definition, borrow_definition_argument(arguments[0], "definition"));
  PLENVORA_TRY(PlenvoraCalendar calendar, build_calendar_from_definition(*definition));
  return create_calendar_object(std::move(calendar));
}

PyResult<Ref> from_json(PyObject*, const Arguments& arguments) {
  // Unlike FromDefinition, the definition parsed from the JSON argument is held here by value, and
  // is then built into a calendar the same way.
  PLENVORA_TRY(const Definition definition, definition_from_json_argument(arguments));
  PLENVORA_TRY(PlenvoraCalendar calendar, build_calendar_from_definition(definition));
  return create_calendar_object(std::move(calendar));
}

}  // namespace plenvora::python::calendar
