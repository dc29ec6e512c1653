// The calendar's reading methods, and At and Between. Each converts its arguments in its fixed
// order (durations last) and hands them to the answer that the query classes share; the answer
// becomes a Python object once the calendar's borrow has ended.
#include "engine/capacity.h"
#include "engine/coverage.h"
#include "python/calendar_members.h"
#include "python/query_answers.h"

namespace plenvora::python::calendar {
namespace {

// The arguments in slots i and i + 1 as the instants of a range.
struct Range {
  Instant start;
  Instant end;
};

PyResult<Range> range_arguments(const Arguments& arguments, std::size_t i = 0) {
  PLENVORA_TRY(const Instant start, arguments.convert(i, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(i + 1, instant_from_python));
  return Range{start, end};
}

// CanWork and HasCapacity: a TimeWindow target must have at least the minimum throughout (an
// empty window always has); anything else is read as an instant, its error unprefixed.
PyResult<Answer> target_answer(const PlenvoraCalendar& calendar, PyObject* target,
                               std::int32_t minimum_capacity) {
  PLENVORA_TRY(const bool is_window, is_instance_of<TimeWindow>(target));
  if (is_window) {
    PLENVORA_TRY(const auto window, borrow_time_window(target));
    const TimeWindow& w = *window;
    if (w.is_empty()) return Answer(true, bool_to_python);
    return coverage_answer(calendar, w.start, w.end, minimum_capacity);
  }
  PLENVORA_TRY(const Instant t, instant_from_python(target));
  return capacity_at_least_answer(calendar, t, minimum_capacity);
}

// The methods around an instant: the instant, then the radius.
template <auto Ask>
PyResult<Answer> around_instant(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant t, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const std::optional<Duration> radius, optional_duration_argument(arguments, 1));
  return Ask(*calendar, t, radius);
}

// The methods over [start, end) without further arguments.
template <auto Ask>
PyResult<Answer> over_range(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Range range, range_arguments(arguments));
  return Ask(*calendar, range.start, range.end);
}

// AddWorkDuration and TraceWorkDuration: start, then searchUntil, then duration.
template <auto Ask>
PyResult<Answer> from_start(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const std::optional<Instant> until, optional_instant_argument(arguments, 2));
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[1]));
  return Ask(*calendar, start, duration, until);
}

}  // namespace

PyResult<Answer> at(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  return Answer(PointQueryRecord{clone_calendar(*calendar), start}, create_point_query_object);
}

PyResult<Answer> between(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Range range, range_arguments(arguments));
  return Answer(RangeQueryRecord{clone_calendar(*calendar), range.start, range.end},
                create_range_query_object);
}

// A naive datetime as `end` makes a range analysis, which never reads searchRadius. Any other
// `end` is a radius, unless a searchRadius is given, which then wins. Reading `end` as an instant
// fails the call only with an exception that is no `Exception`.
PyResult<Answer> analyze(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant t, arguments.convert(0, instant_from_python));
  if (!arguments.given_not_none(1)) {
    PLENVORA_TRY(const std::optional<Duration> radius, optional_duration_argument(arguments, 2));
    return instant_analysis_answer(*calendar, t, radius);
  }
  PLENVORA_TRY(const std::optional<Instant> end, set_aside(probe_naive_instant(arguments[1])));
  if (end) return range_analysis_answer(*calendar, t, *end);
  PyObject* radius = arguments.given_not_none(2) ? arguments[2] : arguments[1];
  PLENVORA_TRY(const Duration duration, duration_from_python(radius));
  return instant_analysis_answer(*calendar, t, duration);
}

PyResult<Answer> can_work(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return target_answer(*calendar, arguments[0], 1);
}

PyResult<Answer> has_capacity(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const std::int32_t minimum, arguments.convert(1, int32_from_python));
  PLENVORA_CHECK(check_required_capacity(minimum));
  return target_answer(*calendar, arguments[0], minimum);
}

PyResult<Answer> get_capacity_at(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant t, arguments.convert(0, instant_from_python));
  return Answer(capacity_at(*calendar, t), int_to_python);
}

PyResult<Answer> get_next_open_time(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const std::optional<Instant> until, optional_instant_argument(arguments, 1));
  return next_open_time_answer(*calendar, start, until);
}

PyResult<Answer> add_work_duration(PyObject* self, const Arguments& arguments) {
  return from_start<work_duration_answer>(self, arguments);
}

PyResult<Answer> trace_work_duration(PyObject* self, const Arguments& arguments) {
  return from_start<work_trace_answer>(self, arguments);
}

PyResult<Answer> get_working_duration(PyObject* self, const Arguments& arguments) {
  return over_range<working_duration_answer>(self, arguments);
}

PyResult<Answer> get_working_ticks(PyObject* self, const Arguments& arguments) {
  return over_range<working_ticks_answer>(self, arguments);
}

PyResult<Answer> get_open_windows(PyObject* self, const Arguments& arguments) {
  return over_range<open_windows_answer>(self, arguments);
}

PyResult<Answer> get_capacity_windows(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Range range, range_arguments(arguments));
  PLENVORA_TRY(const std::int32_t minimum, minimum_capacity_argument(arguments, 2));
  return capacity_windows_answer(*calendar, range.start, range.end, minimum);
}

PyResult<Answer> get_unavailable_windows(PyObject* self, const Arguments& arguments) {
  return over_range<unavailable_windows_answer>(self, arguments);
}

PyResult<Answer> get_state_windows(PyObject* self, const Arguments& arguments) {
  return over_range<state_windows_answer>(self, arguments);
}

PyResult<Answer> get_windows_at(PyObject* self, const Arguments& arguments) {
  return around_instant<windows_at_answer>(self, arguments);
}

PyResult<Answer> get_current_open_window(PyObject* self, const Arguments& arguments) {
  return around_instant<current_window_answer_for<WantedState::kAvailable>>(self, arguments);
}

PyResult<Answer> get_current_unavailable_window(PyObject* self, const Arguments& arguments) {
  return around_instant<current_window_answer_for<WantedState::kUnavailable>>(self, arguments);
}

PyResult<Answer> get_next_transition_time(PyObject* self, const Arguments& arguments) {
  return around_instant<transition_answer_of<find_next_transition>>(self, arguments);
}

PyResult<Answer> get_previous_transition_time(PyObject* self, const Arguments& arguments) {
  return around_instant<transition_answer_of<find_previous_transition>>(self, arguments);
}

PyResult<Answer> get_nearest_transition_time(PyObject* self, const Arguments& arguments) {
  return around_instant<transition_answer_of<find_nearest_transition>>(self, arguments);
}

// start, minimumCapacity, searchUntil, then duration.
PyResult<Answer> find_first_slot(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const std::int32_t minimum, minimum_capacity_argument(arguments, 2));
  PLENVORA_TRY(const std::optional<Instant> until, optional_instant_argument(arguments, 3));
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[1]));
  return first_slot_answer(*calendar, start, duration, minimum, until);
}

}  // namespace plenvora::python::calendar
