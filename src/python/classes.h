#pragma once

// The 19 classes: their definitions (each defined in its class file), the record type that each
// data class wraps, and the named instance operations that the class files share.
//
// Writing a class file (calendar.cc holds a working example: constructor, Create, DefaultCapacity):
//
//   Method: describe it by its text signature; the parser, the doc and __text_signature__ all
//   come from it. The body parses (done by the entry stub), borrows, converts, calls the engine
//   and converts the result; every step returns an error record through PLENVORA_TRY:
//
//     constexpr ParameterList kAddOpenRule =
//         describe(kClass, "AddOpenRule($self, day, start, end)\n--\n\n");
//
//     PyResult<Ref> add_open_rule(PyObject* self, const Arguments& arguments) {
//       PLENVORA_TRY(const auto calendar, borrow_exclusive<PlenvoraCalendar>(self));
//       PLENVORA_TRY(const std::uint8_t day, arguments.convert(0, uint8_from_python));
//       PLENVORA_TRY(const TimeOfDay start, arguments.convert(1, time_of_day_from_python));
//       PLENVORA_TRY(const TimeOfDay end, arguments.convert(2, time_of_day_from_python));
//       PLENVORA_CHECK(insert_open_rule(*calendar, day, start, end));
//       return calendar.self();
//     }
//
//   and add `method<kAddOpenRule, add_open_rule>()` to the method table. arguments.convert(i, f)
//   applies the argument prefix rule with the parameter's name; use f(arguments[i]) for the
//   arguments whose errors pass unchanged (durations, target, *args items). arguments.given(i)
//   and given_not_none(i) test optional slots; arguments.rest() is the tuple of *args.
//   Reading members borrow shared: `PLENVORA_TRY(const auto window, borrow_time_window(self));`
//   then `window->start`. Own-class arguments: borrow_time_window_argument(arguments[0], "other").
//   A member of a class whose instances can be held exclusively (PlenvoraCalendar) that answers
//   with a list, a datetime or another object whose making can start a collection returns
//   PyResult<Answer> instead: `return Answer(std::move(windows), time_windows_to_list);` makes
//   the list once the body has returned and its borrows have ended (answer.h).
//
//   Static method: a signature without $self, e.g. "Weekdays(start, end)\n--\n\n"; the body
//   receives a null self. Without parameters ("Create()\n--\n\n", "Clear($self)\n--\n\n") the
//   body takes only `PyObject* self`; method<...>() picks the flags from the signature.
//
//   Property: `PyResult<Ref> body(PyObject* self)`, listed as property<body>("Name") in the
//   property table.
//
//   Constructor: the signature's name is the class name ("TimeWindow(start, end)\n--\n\n");
//   the body is `PyResult<Ref> body(PyTypeObject* type, const Arguments&)` and makes the
//   instance with create_object_of_type(type, record). Replace the refusing constructor slot by
//   {Py_tp_new, slot_function(&constructor_entry<kNew, body>)} and add
//   {Py_tp_doc, const_cast<char*>(kNew.doc)}.
//
//   Comparison and repr: compare_entry<body> (body(self, other, op)) as Py_tp_richcompare,
//   repr_entry<body> as Py_tp_repr.
//
//   Alias pair: add {"AddOpenRule", "add_open_rule"} to the class's alias table in member-table
//   order, together with the member (the alias pass fails on a name the class lacks).
//
//   Faults: engine arithmetic throws EngineFault; the entry guard turns it into the fault
//   exception. Do not catch anything in a body.

#include <optional>
#include <vector>

#include "definition/definition.h"
#include "engine/calendar.h"
#include "engine/instant_queries.h"
#include "engine/timeline.h"
#include "engine/timeline_analysis.h"
#include "engine/timeline_batch.h"
#include "engine/work_search.h"
#include "engine/time_window.h"
#include "python/instances.h"

namespace plenvora::python {

// The records of the two query classes: a calendar copy with the bound instant or range.
struct PointQueryRecord {
  PlenvoraCalendar calendar;
  Instant instant;
};
struct RangeQueryRecord {
  PlenvoraCalendar calendar;
  Instant start;
  Instant end;
};

// In registration order.
extern ClassDef day_of_week_class;
extern ClassDef entry_kind_class;
extern ClassDef window_kind_class;
extern ClassDef time_window_class;
extern ClassDef weekly_rule_class;
extern ClassDef capacity_window_class;
extern ClassDef entry_class;
extern ClassDef calendar_class;
extern ClassDef definition_class;
extern ClassDef point_query_class;
extern ClassDef range_query_class;
extern ClassDef timeline_class;
extern ClassDef timeline_batch_class;
extern ClassDef instant_analysis_class;
extern ClassDef timeline_analysis_class;
extern ClassDef state_window_class;
extern ClassDef window_match_class;
extern ClassDef working_time_trace_class;
extern ClassDef working_time_trace_step_class;

// clang-format off
template <> inline ClassDef& class_of<TimeWindow>() { return time_window_class; }
template <> inline ClassDef& class_of<PlenvoraWeeklyRule>() { return weekly_rule_class; }
template <> inline ClassDef& class_of<PlenvoraCapacityWindow>() { return capacity_window_class; }
template <> inline ClassDef& class_of<PlenvoraEntry>() { return entry_class; }
template <> inline ClassDef& class_of<PlenvoraCalendar>() { return calendar_class; }
template <> inline ClassDef& class_of<Definition>() { return definition_class; }
template <> inline ClassDef& class_of<PointQueryRecord>() { return point_query_class; }
template <> inline ClassDef& class_of<RangeQueryRecord>() { return range_query_class; }
template <> inline ClassDef& class_of<PlenvoraTimeline>() { return timeline_class; }
template <> inline ClassDef& class_of<PlenvoraTimelineBatch>() { return timeline_batch_class; }
template <> inline ClassDef& class_of<PlenvoraInstantAnalysis>() { return instant_analysis_class; }
template <> inline ClassDef& class_of<PlenvoraTimelineAnalysis>() { return timeline_analysis_class; }
template <> inline ClassDef& class_of<PlenvoraStateWindow>() { return state_window_class; }
template <> inline ClassDef& class_of<PlenvoraWindowMatch>() { return window_match_class; }
template <> inline ClassDef& class_of<WorkingTimeTrace>() { return working_time_trace_class; }
template <> inline ClassDef& class_of<WorkingTimeTraceStep>() { return working_time_trace_step_class; }

// Making instances (new references; the record is freed on error).
inline PyResult<Ref> create_time_window_object(TimeWindow r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_weekly_rule_object(PlenvoraWeeklyRule r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_capacity_window_object(PlenvoraCapacityWindow r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_entry_object(PlenvoraEntry r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_calendar_object(PlenvoraCalendar r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_definition_object(Definition r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_point_query_object(PointQueryRecord r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_range_query_object(RangeQueryRecord r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_timeline_object(PlenvoraTimeline r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_timeline_batch_object(PlenvoraTimelineBatch r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_timeline_batch_object_of_type(PyTypeObject* type, PlenvoraTimelineBatch r) { return create_object_of_type(type, std::move(r)); }
inline PyResult<Ref> create_instant_analysis_object(PlenvoraInstantAnalysis r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_timeline_analysis_object(PlenvoraTimelineAnalysis r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_state_window_object(PlenvoraStateWindow r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_window_match_object(PlenvoraWindowMatch r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_working_time_trace_object(WorkingTimeTrace r) { return create_object(std::move(r)); }
inline PyResult<Ref> create_working_time_trace_step_object(WorkingTimeTraceStep r) { return create_object(std::move(r)); }

// Shared borrows of `self`, held until the returned holder goes.
inline auto borrow_time_window(PyObject* self) { return borrow<TimeWindow>(self); }
inline auto borrow_weekly_rule(PyObject* self) { return borrow<PlenvoraWeeklyRule>(self); }
inline auto borrow_capacity_window(PyObject* self) { return borrow<PlenvoraCapacityWindow>(self); }
inline auto borrow_entry(PyObject* self) { return borrow<PlenvoraEntry>(self); }
inline auto borrow_calendar(PyObject* self) { return borrow<PlenvoraCalendar>(self); }
inline auto borrow_definition(PyObject* self) { return borrow<Definition>(self); }
inline auto borrow_point_query(PyObject* self) { return borrow<PointQueryRecord>(self); }
inline auto borrow_range_query(PyObject* self) { return borrow<RangeQueryRecord>(self); }
inline auto borrow_timeline(PyObject* self) { return borrow<PlenvoraTimeline>(self); }
inline auto borrow_timeline_batch(PyObject* self) { return borrow<PlenvoraTimelineBatch>(self); }
inline auto borrow_instant_analysis(PyObject* self) { return borrow<PlenvoraInstantAnalysis>(self); }
inline auto borrow_timeline_analysis(PyObject* self) { return borrow<PlenvoraTimelineAnalysis>(self); }
inline auto borrow_state_window(PyObject* self) { return borrow<PlenvoraStateWindow>(self); }
inline auto borrow_window_match(PyObject* self) { return borrow<PlenvoraWindowMatch>(self); }
inline auto borrow_working_time_trace(PyObject* self) { return borrow<WorkingTimeTrace>(self); }
inline auto borrow_working_time_trace_step(PyObject* self) { return borrow<WorkingTimeTraceStep>(self); }

// Own-class arguments: shared borrow, errors under the argument error rule.
inline auto borrow_time_window_argument(PyObject* o, const char* name) { return borrow_argument<TimeWindow>(o, name); }
inline auto borrow_calendar_argument(PyObject* o, const char* name) { return borrow_argument<PlenvoraCalendar>(o, name); }
inline auto borrow_definition_argument(PyObject* o, const char* name) { return borrow_argument<Definition>(o, name); }

// Plain instance checks: the object itself (borrowed) or the wrong-type error; no borrow.
inline auto cast_to_time_window(PyObject* o) { return cast_to<TimeWindow>(o); }
inline auto cast_to_calendar(PyObject* o) { return cast_to<PlenvoraCalendar>(o); }
inline auto cast_to_timeline(PyObject* o) { return cast_to<PlenvoraTimeline>(o); }
inline auto cast_to_state_window(PyObject* o) { return cast_to<PlenvoraStateWindow>(o); }
inline auto cast_to_window_match(PyObject* o) { return cast_to<PlenvoraWindowMatch>(o); }

// Result lists: a new list of new instances, records moved in.
inline PyResult<Ref> time_windows_to_list(std::vector<TimeWindow> r) { return records_to_list(std::move(r)); }
inline PyResult<Ref> weekly_rules_to_list(std::vector<PlenvoraWeeklyRule> r) { return records_to_list(std::move(r)); }
inline PyResult<Ref> state_windows_to_list(std::vector<PlenvoraStateWindow> r) { return records_to_list(std::move(r)); }
inline PyResult<Ref> window_matches_to_list(std::vector<PlenvoraWindowMatch> r) { return records_to_list(std::move(r)); }
inline PyResult<Ref> instant_analyses_to_list(std::vector<PlenvoraInstantAnalysis> r) { return records_to_list(std::move(r)); }
// clang-format on

// None when absent, otherwise a new TimeWindow.
inline PyResult<Ref> optional_time_window_to_python(const std::optional<TimeWindow>& window) {
  if (!window) return Ref::borrow(Py_None);
  return create_time_window_object(*window);
}

}  // namespace plenvora::python
