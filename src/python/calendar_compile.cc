// PlenvoraCalendar.Compile: the calendar evaluated once over a fixed range.
#include "engine/timeline.h"
#include "python/calendar_members.h"

namespace plenvora::python::calendar {

// The calendar is borrowed first and stays borrowed to the end. A bad start or end argument (slots
// 0 and 1), or a failing compile_timeline, returns its error before any timeline object is made.
PyResult<Ref> compile(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  PLENVORA_TRY(PlenvoraTimeline timeline, compile_timeline(*calendar, start, end));
  return create_timeline_object(std::move(timeline));
}

}  // namespace plenvora::python::calendar
