// The point and range query classes: a calendar copy bound to an instant or a range when At or
// Between made it. Each method answers exactly what its calendar twin answers for the bound
// instant or range, through the same shared answer.
#include "engine/capacity.h"
#include "engine/coverage.h"
#include "python/entry.h"
#include "python/query_answers.h"

namespace plenvora::python {
namespace {

// PlenvoraPointQuery
constexpr const char* kPointQuery = "PlenvoraPointQuery";
// describe runs at compile time, so a malformed signature fails the build; the owner makes
// messages read "PlenvoraPointQuery.CanWork()".
constexpr ParameterList kPointCanWork = describe(kPointQuery, "CanWork($self)\n--\n\n");
// minimumCapacity has no default, so parse reports it as missing when it is left out.
constexpr ParameterList kPointHasCapacity =
    describe(kPointQuery, "HasCapacity($self, minimumCapacity)\n--\n\n");
constexpr ParameterList kGetCapacity = describe(kPointQuery, "GetCapacity($self)\n--\n\n");
// The default gives count 1 and required 0, so Analyze takes zero or one argument, by position or
// as searchRadius.
constexpr ParameterList kPointAnalyze =
    describe(kPointQuery, "Analyze($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetWindows =
    describe(kPointQuery, "GetWindows($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetCurrentOpenWindow =
    describe(kPointQuery, "GetCurrentOpenWindow($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetCurrentUnavailableWindow =
    describe(kPointQuery, "GetCurrentUnavailableWindow($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetNextTransitionTime =
    describe(kPointQuery, "GetNextTransitionTime($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetPreviousTransitionTime =
    describe(kPointQuery, "GetPreviousTransitionTime($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetNearestTransitionTime =
    describe(kPointQuery, "GetNearestTransitionTime($self, searchRadius=None)\n--\n\n");
constexpr ParameterList kGetNextOpenTime =
    describe(kPointQuery, "GetNextOpenTime($self, searchUntil=None)\n--\n\n");
// count 2 and required 1: duration is slot 0 and searchUntil is slot 1.
constexpr ParameterList kAddWorkDuration =
    describe(kPointQuery, "AddWorkDuration($self, duration, searchUntil=None)\n--\n\n");
constexpr ParameterList kTraceWorkDuration =
    describe(kPointQuery, "TraceWorkDuration($self, duration, searchUntil=None)\n--\n\n");

// The same question as HasCapacity with a minimum of 1, without a call to check_required_capacity.
PyResult<Answer> point_can_work(PyObject* self) {
  PLENVORA_TRY(const auto query, borrow_point_query(self));
  return capacity_at_least_answer(query->calendar, query->instant, 1);
}

PyResult<Answer> point_has_capacity(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_point_query(self));
  // convert prefixes a TypeError from int32_from_python with "argument 'minimumCapacity': ".
  PLENVORA_TRY(const std::int32_t minimum, arguments.convert(0, int32_from_python));
  // The minimum is checked before the calendar is asked, so a rejected value returns only its own
  // error.
  PLENVORA_CHECK(check_required_capacity(minimum));
  return capacity_at_least_answer(query->calendar, query->instant, minimum);
}

PyResult<Answer> get_capacity(PyObject* self) {
  PLENVORA_TRY(const auto query, borrow_point_query(self));
  // The capacity is turned into a Python int by int_to_python when the answer is produced.
  return Answer(capacity_at(query->calendar, query->instant), int_to_python);
}

// The methods around the bound instant, with their radius.
template <auto Ask>
PyResult<Answer> around_instant(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_point_query(self));
  // Slot 0 is the radius parameter of every method built from this template.
  PLENVORA_TRY(const std::optional<Duration> radius, optional_duration_argument(arguments, 0));
  return Ask(query->calendar, query->instant, radius);
}

PyResult<Answer> get_next_open_time(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_point_query(self));
  PLENVORA_TRY(const std::optional<Instant> until, optional_instant_argument(arguments, 0));
  return next_open_time_answer(query->calendar, query->instant, until);
}

// AddWorkDuration and TraceWorkDuration: searchUntil, then duration.
template <auto Ask>
PyResult<Answer> from_instant(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_point_query(self));
  // searchUntil is converted before duration, so when both are wrong, the searchUntil error is the
  // one reported.
  PLENVORA_TRY(const std::optional<Instant> until, optional_instant_argument(arguments, 1));
  // duration is converted without Arguments::convert, so its TypeError gets no "argument
  // 'duration': " prefix.
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[0]));
  return Ask(query->calendar, query->instant, duration, until);
}

// Each entry pairs a text signature with its handler; the empty entry at the end marks the end of
// the table for the interpreter.
PyMethodDef point_query_methods[] = {
    method<kPointCanWork, point_can_work>(),
    method<kPointHasCapacity, point_has_capacity>(),
    method<kGetCapacity, get_capacity>(),
    method<kPointAnalyze, around_instant<instant_analysis_answer>>(),
    method<kGetWindows, around_instant<windows_at_answer>>(),
    method<kGetCurrentOpenWindow,
           around_instant<current_window_answer_for<WantedState::kAvailable>>>(),
    method<kGetCurrentUnavailableWindow,
           around_instant<current_window_answer_for<WantedState::kUnavailable>>>(),
    method<kGetNextTransitionTime, around_instant<transition_answer_of<find_next_transition>>>(),
    method<kGetPreviousTransitionTime,
           around_instant<transition_answer_of<find_previous_transition>>>(),
    method<kGetNearestTransitionTime,
           around_instant<transition_answer_of<find_nearest_transition>>>(),
    method<kGetNextOpenTime, get_next_open_time>(),
    method<kAddWorkDuration, from_instant<work_duration_answer>>(),
    method<kTraceWorkDuration, from_instant<work_trace_answer>>(),
    {},
};

// No properties; only the terminating entry.
PyGetSetDef point_query_properties[] = {
    {},
};

// allocate and dealloc are instantiated for PointQueryRecord, the same record whose Instance size
// point_query_spec gives as basicsize.
PyType_Slot point_query_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PointQueryRecord>)},
    {Py_tp_dealloc, slot_function(&dealloc<PointQueryRecord>)},
    {Py_tp_methods, point_query_methods},
    {Py_tp_getset, point_query_properties},
    {0, nullptr},
};

// The "plenvora." prefix sets the type's __module__; without Py_TPFLAGS_BASETYPE, the class cannot
// be subclassed.
PyType_Spec point_query_spec = {
    /* .name */ "plenvora.PlenvoraPointQuery",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PointQueryRecord>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ point_query_slots,
};

// install_aliases copies each method to its snake_case name after every class is registered, so
// both names refer to the same method object.
constexpr AliasPair point_query_aliases[] = {
    {"CanWork", "can_work"},
    {"HasCapacity", "has_capacity"},
    {"GetCapacity", "get_capacity"},
    {"Analyze", "analyze"},
    {"GetWindows", "get_windows"},
    {"GetCurrentOpenWindow", "get_current_open_window"},
    {"GetCurrentUnavailableWindow", "get_current_unavailable_window"},
    {"GetNextTransitionTime", "get_next_transition_time"},
    {"GetPreviousTransitionTime", "get_previous_transition_time"},
    {"GetNearestTransitionTime", "get_nearest_transition_time"},
    {"GetNextOpenTime", "get_next_open_time"},
    {"AddWorkDuration", "add_work_duration"},
    {"TraceWorkDuration", "trace_work_duration"},
};

// PlenvoraRangeQuery
constexpr const char* kRangeQuery = "PlenvoraRangeQuery";
// No parameters beyond $self, so flags() gives METH_NOARGS and the method accepts no arguments.
constexpr ParameterList kGetOpenWindows = describe(kRangeQuery, "GetOpenWindows($self)\n--\n\n");
constexpr ParameterList kGetUnavailableWindows =
    describe(kRangeQuery, "GetUnavailableWindows($self)\n--\n\n");
constexpr ParameterList kGetStateWindows = describe(kRangeQuery, "GetStateWindows($self)\n--\n\n");
constexpr ParameterList kRangeAnalyze = describe(kRangeQuery, "Analyze($self)\n--\n\n");
constexpr ParameterList kGetWorkingDuration =
    describe(kRangeQuery, "GetWorkingDuration($self)\n--\n\n");
constexpr ParameterList kGetWorkingTicks = describe(kRangeQuery, "GetWorkingTicks($self)\n--\n\n");
// The default of 1 makes minimumCapacity optional; it is read through minimum_capacity_argument.
constexpr ParameterList kGetCapacityWindows =
    describe(kRangeQuery, "GetCapacityWindows($self, minimumCapacity=1)\n--\n\n");
constexpr ParameterList kRangeCanWork = describe(kRangeQuery, "CanWork($self)\n--\n\n");
constexpr ParameterList kRangeHasCapacity =
    describe(kRangeQuery, "HasCapacity($self, minimumCapacity)\n--\n\n");
// duration is required, and minimumCapacity is optional as slot 1.
constexpr ParameterList kFindFirstSlot =
    describe(kRangeQuery, "FindFirstSlot($self, duration, minimumCapacity=1)\n--\n\n");

// The methods over the bound range without arguments.
template <auto Ask>
PyResult<Answer> over_range(PyObject* self) {
  // start and end are the range bound to the query when it was made.
  PLENVORA_TRY(const auto query, borrow_range_query(self));
  return Ask(query->calendar, query->start, query->end);
}

PyResult<Answer> get_capacity_windows(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_range_query(self));
  // Slot 0 is minimumCapacity, the only parameter of GetCapacityWindows.
  PLENVORA_TRY(const std::int32_t minimum, minimum_capacity_argument(arguments, 0));
  return capacity_windows_answer(query->calendar, query->start, query->end, minimum);
}

// The range's own tests come with the coverage: the minimum, then an end before the start; an
// empty range is covered.
PyResult<Answer> range_can_work(PyObject* self) {
  PLENVORA_TRY(const auto query, borrow_range_query(self));
  // Passes a minimum of 1, the same as HasCapacity(1) on this range.
  return coverage_answer(query->calendar, query->start, query->end, 1);
}

PyResult<Answer> range_has_capacity(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_range_query(self));
  // Unlike the point query, the minimum goes to coverage_answer without check_required_capacity.
  PLENVORA_TRY(const std::int32_t minimum, arguments.convert(0, int32_from_python));
  return coverage_answer(query->calendar, query->start, query->end, minimum);
}

// minimumCapacity, then duration; the search ends with the range.
PyResult<Answer> find_first_slot(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto query, borrow_range_query(self));
  // minimumCapacity in slot 1 is read before duration in slot 0.
  PLENVORA_TRY(const std::int32_t minimum, minimum_capacity_argument(arguments, 1));
  PLENVORA_TRY(const Duration duration, duration_from_python(arguments[0]));
  // The query's end is passed as the search limit, so no slot is sought past the range.
  return first_slot_answer(query->calendar, query->start, duration, minimum, query->end);
}

// Every range method reads the bound start and end, and none of them takes an instant.
PyMethodDef range_query_methods[] = {
    method<kGetOpenWindows, over_range<open_windows_answer>>(),
    method<kGetUnavailableWindows, over_range<unavailable_windows_answer>>(),
    method<kGetStateWindows, over_range<state_windows_answer>>(),
    method<kRangeAnalyze, over_range<range_analysis_answer>>(),
    method<kGetWorkingDuration, over_range<working_duration_answer>>(),
    method<kGetWorkingTicks, over_range<working_ticks_answer>>(),
    method<kGetCapacityWindows, get_capacity_windows>(),
    method<kRangeCanWork, range_can_work>(),
    method<kRangeHasCapacity, range_has_capacity>(),
    method<kFindFirstSlot, find_first_slot>(),
    {},
};

PyGetSetDef range_query_properties[] = {
    {},
};

// Built like point_query_slots, but for RangeQueryRecord, whose Instance size range_query_spec
// gives.
PyType_Slot range_query_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<RangeQueryRecord>)},
    {Py_tp_dealloc, slot_function(&dealloc<RangeQueryRecord>)},
    {Py_tp_methods, range_query_methods},
    {Py_tp_getset, range_query_properties},
    {0, nullptr},
};

PyType_Spec range_query_spec = {
    /* .name */ "plenvora.PlenvoraRangeQuery",
    /* .basicsize */ static_cast<int>(sizeof(Instance<RangeQueryRecord>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ range_query_slots,
};

// Analyze, CanWork and HasCapacity share their aliases with the point query, but each class
// installs its own.
constexpr AliasPair range_query_aliases[] = {
    {"GetOpenWindows", "get_open_windows"},
    {"GetUnavailableWindows", "get_unavailable_windows"},
    {"GetStateWindows", "get_state_windows"},
    {"Analyze", "analyze"},
    {"GetWorkingDuration", "get_working_duration"},
    {"GetWorkingTicks", "get_working_ticks"},
    {"GetCapacityWindows", "get_capacity_windows"},
    {"CanWork", "can_work"},
    {"HasCapacity", "has_capacity"},
    {"FindFirstSlot", "find_first_slot"},
};

}  // namespace

// The first field is the name under which register_class adds the type to the module and under
// which install_class_aliases later finds it.
ClassDef point_query_class{kPointQuery, &point_query_spec, {}, point_query_aliases};
ClassDef range_query_class{kRangeQuery, &range_query_spec, {}, range_query_aliases};

}  // namespace plenvora::python
