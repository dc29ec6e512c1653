/*
 * Declares the PlenvoraCalendar members implemented across the calendar_*.cc files and, for most
 * of them, a ParameterList constant built by describe from kClass and a text signature. Each
 * signature follows CPython's text-signature form: name and parameters, then a line of two dashes
 * and a blank line. $self marks a method called on a calendar, and its absence marks a static
 * member such as Weekdays, Intersect or FromJson. Edit bodies return Ref, while queries and the
 * list properties return Answer, a result held until it can become a Python object. Bodies take
 * self alone when they read no arguments.
 */
#pragma once

// The members of PlenvoraCalendar whose bodies live in the calendar_*.cc files: each with its
// parameter description (from its text signature) and its body. calendar.cc lists them in its
// tables. Members that share one behaviour under several names share one body and differ only in
// their descriptions, so that argument errors name the member that was called.

#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python::calendar {

// Passed to every describe call in this header.
inline constexpr const char* kClass = "PlenvoraCalendar";

// Contents (calendar_contents.cc): the properties and the entry lookup. The lists are made once
// the calendar's borrow has ended.
PyResult<Ref> default_capacity(PyObject* self);
// Unlike the list properties, this answers with a Ref directly.
PyResult<Ref> is_composite(PyObject* self);
PyResult<Answer> components(PyObject* self);
PyResult<Answer> open_rules(PyObject* self);
PyResult<Answer> break_rules(PyObject* self);
PyResult<Answer> open_windows(PyObject* self);
PyResult<Answer> closed_windows(PyObject* self);
PyResult<Answer> capacity_overrides(PyObject* self);
PyResult<Answer> entries(PyObject* self);

// The lookup mentioned above; it takes the id as its only argument.
inline constexpr ParameterList kGetEntry = describe(kClass, "GetEntry($self, id)\n--\n\n");
PyResult<Ref> get_entry(PyObject* self, const Arguments& arguments);

// Construction from arguments (calendar_edits.cc).
inline constexpr ParameterList kWeekdays = describe(kClass, "Weekdays(start, end)\n--\n\n");
// Neither Weekdays nor Window has $self: both build a new calendar from start and end.
inline constexpr ParameterList kWindow = describe(kClass, "Window(start, end)\n--\n\n");
PyResult<Ref> weekdays(PyObject* self, const Arguments& arguments);
PyResult<Ref> window(PyObject* self, const Arguments& arguments);

// Edits (calendar_edits.cc). Each answers with the calendar itself, except RemoveEntry.
inline constexpr ParameterList kSetDefaultCapacity =
    describe(kClass, "SetDefaultCapacity($self, capacity)\n--\n\n");
// Uses *args because the body accepts either one value or a start, an end and a value, and counts
// them itself.
inline constexpr ParameterList kCapacity = describe(kClass, "Capacity($self, *args)\n--\n\n");
inline constexpr ParameterList kAddOpenRule =
    describe(kClass, "AddOpenRule($self, day, start, end)\n--\n\n");
inline constexpr ParameterList kAddWeekdayOpenRule =
    describe(kClass, "AddWeekdayOpenRule($self, start, end)\n--\n\n");
// Has no body declared here; its parameters are those of AddWeekdayOpenRule.
inline constexpr ParameterList kOpenWeekdays =
    describe(kClass, "OpenWeekdays($self, start, end)\n--\n\n");
inline constexpr ParameterList kAddBreakRule =
    describe(kClass, "AddBreakRule($self, day, start, end)\n--\n\n");
inline constexpr ParameterList kAddWeekdayBreakRule =
    describe(kClass, "AddWeekdayBreakRule($self, start, end)\n--\n\n");
// Likewise has no body here and shares the parameters of AddWeekdayBreakRule.
inline constexpr ParameterList kBreakWeekdays =
    describe(kClass, "BreakWeekdays($self, start, end)\n--\n\n");
inline constexpr ParameterList kAddOpenWindow =
    describe(kClass, "AddOpenWindow($self, start, end)\n--\n\n");
// Takes the parameters of AddOpenWindow.
inline constexpr ParameterList kOpen = describe(kClass, "Open($self, start, end)\n--\n\n");
inline constexpr ParameterList kAddHoliday = describe(kClass, "AddHoliday($self, date)\n--\n\n");
// Takes one date, or a start and an end, which the body counts.
inline constexpr ParameterList kClose = describe(kClass, "Close($self, *args)\n--\n\n");
// AddDowntime and Down have no body here; their parameters are those of AddClosedWindow.
inline constexpr ParameterList kAddDowntime =
    describe(kClass, "AddDowntime($self, start, end)\n--\n\n");
inline constexpr ParameterList kDown = describe(kClass, "Down($self, start, end)\n--\n\n");
inline constexpr ParameterList kAddClosedWindow =
    describe(kClass, "AddClosedWindow($self, start, end)\n--\n\n");
// The capacity comes last, after start and end.
inline constexpr ParameterList kAddCapacityOverride =
    describe(kClass, "AddCapacityOverride($self, start, end, capacity)\n--\n\n");
// The Set*Window members take an id before the range; only SetCapacityWindow adds a capacity.
inline constexpr ParameterList kSetOpenWindow =
    describe(kClass, "SetOpenWindow($self, id, start, end)\n--\n\n");
inline constexpr ParameterList kSetClosedWindow =
    describe(kClass, "SetClosedWindow($self, id, start, end)\n--\n\n");
inline constexpr ParameterList kSetCapacityWindow =
    describe(kClass, "SetCapacityWindow($self, id, start, end, capacity)\n--\n\n");
inline constexpr ParameterList kRemoveEntry = describe(kClass, "RemoveEntry($self, id)\n--\n\n");
inline constexpr ParameterList kClearOpenRules = describe(kClass, "ClearOpenRules($self)\n--\n\n");
inline constexpr ParameterList kClearOpenWindows =
    describe(kClass, "ClearOpenWindows($self)\n--\n\n");
inline constexpr ParameterList kClearBreakRules =
    describe(kClass, "ClearBreakRules($self)\n--\n\n");
inline constexpr ParameterList kClearClosedWindows =
    describe(kClass, "ClearClosedWindows($self)\n--\n\n");
inline constexpr ParameterList kClearCapacityOverrides =
    describe(kClass, "ClearCapacityOverrides($self)\n--\n\n");
inline constexpr ParameterList kClearEntries = describe(kClass, "ClearEntries($self)\n--\n\n");
inline constexpr ParameterList kClear = describe(kClass, "Clear($self)\n--\n\n");

PyResult<Ref> set_default_capacity(PyObject* self, const Arguments& arguments);
PyResult<Ref> capacity(PyObject* self, const Arguments& arguments);
// The rule bodies convert day before start and end, the same order as in the AddOpenRule and
// AddBreakRule signatures.
PyResult<Ref> add_open_rule(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_weekday_open_rule(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_break_rule(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_weekday_break_rule(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_open_window(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_holiday(PyObject* self, const Arguments& arguments);
PyResult<Ref> close(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_closed_window(PyObject* self, const Arguments& arguments);
PyResult<Ref> add_capacity_override(PyObject* self, const Arguments& arguments);
PyResult<Ref> set_open_window(PyObject* self, const Arguments& arguments);
PyResult<Ref> set_closed_window(PyObject* self, const Arguments& arguments);
PyResult<Ref> set_capacity_window(PyObject* self, const Arguments& arguments);
PyResult<Ref> remove_entry(PyObject* self, const Arguments& arguments);
// The clear bodies take no Arguments, matching signatures that have $self alone.
PyResult<Ref> clear_open_rules(PyObject* self);
PyResult<Ref> clear_open_windows(PyObject* self);
PyResult<Ref> clear_break_rules(PyObject* self);
PyResult<Ref> clear_closed_windows(PyObject* self);
PyResult<Ref> clear_capacity_overrides(PyObject* self);
PyResult<Ref> clear_entries(PyObject* self);
// Unlike the list clears, this resets the whole calendar to a default-constructed one.
PyResult<Ref> clear(PyObject* self);

// Composites (calendar_compose.cc).
inline constexpr ParameterList kIntersect = describe(kClass, "Intersect(*calendars)\n--\n\n");
// A method on one calendar that takes exactly one other.
inline constexpr ParameterList kAnd = describe(kClass, "And($self, other)\n--\n\n");
PyResult<Ref> intersect(PyObject* self, const Arguments& arguments);
// The trailing underscore is needed because and is an alternative token in C++.
PyResult<Ref> and_(PyObject* self, const Arguments& arguments);

// Compiled timelines (calendar_compile.cc).
inline constexpr ParameterList kCompile = describe(kClass, "Compile($self, start, end)\n--\n\n");
// Declared with Ref, like the edits, rather than with Answer.
PyResult<Ref> compile(PyObject* self, const Arguments& arguments);

// Definitions and JSON text (calendar_definition.cc).
inline constexpr ParameterList kToDefinition = describe(kClass, "ToDefinition($self)\n--\n\n");
// indented defaults to False; the body reads it before converting the calendar.
inline constexpr ParameterList kToJson = describe(kClass, "ToJson($self, indented=False)\n--\n\n");
inline constexpr ParameterList kFromDefinition =
    describe(kClass, "FromDefinition(definition)\n--\n\n");
inline constexpr ParameterList kFromJson = describe(kClass, "FromJson(json)\n--\n\n");
// Takes no Arguments, since ToDefinition has no parameters besides $self.
PyResult<Ref> to_definition(PyObject* self);
PyResult<Ref> to_json(PyObject* self, const Arguments& arguments);
// Declared with self although FromDefinition is static; the body ignores it.
PyResult<Ref> from_definition(PyObject* self, const Arguments& arguments);
PyResult<Ref> from_json(PyObject* self, const Arguments& arguments);

// Queries (calendar_queries.cc): reading methods, and At and Between, which bind a copy of the
// calendar to an instant or a range.
inline constexpr ParameterList kAt = describe(kClass, "At($self, start)\n--\n\n");
// Between converts start, then end; At converts start only. Each keeps its own copy of the
// calendar, so later edits to the calendar do not reach the bound query.
inline constexpr ParameterList kBetween = describe(kClass, "Between($self, start, end)\n--\n\n");
// Analyze(t, d) with a duration d searches d around t, Analyze(t, d, r) uses r instead, and
// Analyze(t, e) with a naive datetime e analyses the range from t to e.
inline constexpr ParameterList kAnalyze =
    describe(kClass, "Analyze($self, instant, end=None, searchRadius=None)\n--\n\n");
// CanWork is HasCapacity with a minimum of 1.
inline constexpr ParameterList kCanWork = describe(kClass, "CanWork($self, target)\n--\n\n");
// minimumCapacity has no default here, and check_required_capacity checks it before the target is
// read.
inline constexpr ParameterList kHasCapacity =
    describe(kClass, "HasCapacity($self, target, minimumCapacity)\n--\n\n");
inline constexpr ParameterList kGetCapacityAt =
    describe(kClass, "GetCapacityAt($self, instant)\n--\n\n");
// searchUntil may be None; the body reads it as an optional instant.
inline constexpr ParameterList kGetNextOpenTime =
    describe(kClass, "GetNextOpenTime($self, start, searchUntil=None)\n--\n\n");
// The signature order is start, duration, searchUntil, but the body converts start, then
// searchUntil, then duration, so if both are bad, the searchUntil error is the one reported.
inline constexpr ParameterList kAddWorkDuration =
    describe(kClass, "AddWorkDuration($self, start, duration, searchUntil=None)\n--\n\n");
inline constexpr ParameterList kTraceWorkDuration =
    describe(kClass, "TraceWorkDuration($self, start, duration, searchUntil=None)\n--\n\n");
inline constexpr ParameterList kGetWorkingDuration =
    describe(kClass, "GetWorkingDuration($self, start, end)\n--\n\n");
// Uses the same start and end conversion as GetWorkingDuration; only the answer differs.
inline constexpr ParameterList kGetWorkingTicks =
    describe(kClass, "GetWorkingTicks($self, start, end)\n--\n\n");
inline constexpr ParameterList kGetOpenWindows =
    describe(kClass, "GetOpenWindows($self, start, end)\n--\n\n");
// minimumCapacity defaults to 1 and is converted after the range.
inline constexpr ParameterList kGetCapacityWindows =
    describe(kClass, "GetCapacityWindows($self, start, end, minimumCapacity=1)\n--\n\n");
inline constexpr ParameterList kGetUnavailableWindows =
    describe(kClass, "GetUnavailableWindows($self, start, end)\n--\n\n");
inline constexpr ParameterList kGetStateWindows =
    describe(kClass, "GetStateWindows($self, start, end)\n--\n\n");
// The searchRadius methods convert the instant first, then an optional duration.
inline constexpr ParameterList kGetWindowsAt =
    describe(kClass, "GetWindowsAt($self, instant, searchRadius=None)\n--\n\n");
inline constexpr ParameterList kGetCurrentOpenWindow =
    describe(kClass, "GetCurrentOpenWindow($self, instant, searchRadius=None)\n--\n\n");
inline constexpr ParameterList kGetCurrentUnavailableWindow =
    describe(kClass, "GetCurrentUnavailableWindow($self, instant, searchRadius=None)\n--\n\n");
inline constexpr ParameterList kGetNextTransitionTime =
    describe(kClass, "GetNextTransitionTime($self, instant, searchRadius=None)\n--\n\n");
inline constexpr ParameterList kGetPreviousTransitionTime =
    describe(kClass, "GetPreviousTransitionTime($self, instant, searchRadius=None)\n--\n\n");
inline constexpr ParameterList kGetNearestTransitionTime =
    describe(kClass, "GetNearestTransitionTime($self, instant, searchRadius=None)\n--\n\n");
// duration, though second in the signature, is converted last, so a bad minimumCapacity or
// searchUntil is reported before a bad duration.
inline constexpr ParameterList kFindFirstSlot = describe(
    kClass, "FindFirstSlot($self, start, duration, minimumCapacity=1, searchUntil=None)\n--\n\n");
// At and Between answer with a record holding a cloned calendar, which the point or range query
// object creator then wraps.
PyResult<Answer> at(PyObject* self, const Arguments& arguments);
PyResult<Answer> between(PyObject* self, const Arguments& arguments);
// The body tests end as a naive instant with its errors set aside, then falls back to reading a
// duration.
PyResult<Answer> analyze(PyObject* self, const Arguments& arguments);
PyResult<Answer> can_work(PyObject* self, const Arguments& arguments);
PyResult<Answer> has_capacity(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_capacity_at(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_next_open_time(PyObject* self, const Arguments& arguments);
PyResult<Answer> add_work_duration(PyObject* self, const Arguments& arguments);
PyResult<Answer> trace_work_duration(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_working_duration(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_working_ticks(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_open_windows(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_capacity_windows(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_unavailable_windows(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_state_windows(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_windows_at(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_current_open_window(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_current_unavailable_window(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_next_transition_time(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_previous_transition_time(PyObject* self, const Arguments& arguments);
PyResult<Answer> get_nearest_transition_time(PyObject* self, const Arguments& arguments);
// Passes start, duration, minimum and the optional bound together to one first-slot answer.
PyResult<Answer> find_first_slot(PyObject* self, const Arguments& arguments);

}  // namespace plenvora::python::calendar
