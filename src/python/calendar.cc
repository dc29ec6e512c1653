// The calendar class: its constructor and Create, and its tables. The member bodies live in the
// calendar_*.cc files (calendar_members.h). Methods, properties and alias pairs are listed in the
// class's member-table order; a new member gets its method or property row and its alias pair.
#include "python/calendar_members.h"

namespace plenvora::python {
namespace {

using namespace calendar;

// The doc strings use CPython's signature form: the text before the "--" line and the blank line
// after it becomes the callable's text signature, and anything after that is the doc, here empty.
// kNew's doc also becomes the class doc in the slots below.
constexpr ParameterList kNew = describe(kClass, "PlenvoraCalendar()\n--\n\n");
constexpr ParameterList kCreate = describe(kClass, "Create()\n--\n\n");

// The tp_new body: each new instance holds a default-constructed calendar record and is made in
// the type the interpreter passes. The arguments are not read, since the signature takes none.
PyResult<Ref> construct(PyTypeObject* type, const Arguments&) {
  return create_object_of_type(type, PlenvoraCalendar{});
}

// Create takes no instance and gives the same default record as the constructor. It makes the
// object through create_calendar_object rather than from a passed type.
PyResult<Ref> create(PyObject*) { return create_calendar_object(PlenvoraCalendar{}); }

// There is one row per Python member name, so some bodies serve more than one name.
// add_weekday_open_rule serves kAddWeekdayOpenRule and kOpenWeekdays, and add_weekday_break_rule
// serves kAddWeekdayBreakRule and kBreakWeekdays. add_open_window serves kAddOpenWindow and kOpen,
// and add_closed_window serves kAddDowntime, kDown and kAddClosedWindow. The empty row ends the
// table, as CPython requires.
PyMethodDef calendar_methods[] = {
    method<kCreate, create>(),
    method<kWeekdays, weekdays>(),
    method<kWindow, window>(),
    method<kIntersect, intersect>(),
    method<kAnd, and_>(),
    method<kAt, at>(),
    method<kBetween, between>(),
    method<kCompile, compile>(),
    method<kToDefinition, to_definition>(),
    method<kToJson, to_json>(),
    method<kFromDefinition, from_definition>(),
    method<kFromJson, from_json>(),
    method<kAnalyze, analyze>(),
    method<kSetDefaultCapacity, set_default_capacity>(),
    method<kCapacity, capacity>(),
    method<kAddOpenRule, add_open_rule>(),
    method<kAddWeekdayOpenRule, add_weekday_open_rule>(),
    method<kOpenWeekdays, add_weekday_open_rule>(),
    method<kAddBreakRule, add_break_rule>(),
    method<kAddWeekdayBreakRule, add_weekday_break_rule>(),
    method<kBreakWeekdays, add_weekday_break_rule>(),
    method<kAddOpenWindow, add_open_window>(),
    method<kOpen, add_open_window>(),
    method<kAddHoliday, add_holiday>(),
    method<kClose, close>(),
    method<kAddDowntime, add_closed_window>(),
    method<kDown, add_closed_window>(),
    method<kAddClosedWindow, add_closed_window>(),
    method<kAddCapacityOverride, add_capacity_override>(),
    method<kSetOpenWindow, set_open_window>(),
    method<kSetClosedWindow, set_closed_window>(),
    method<kSetCapacityWindow, set_capacity_window>(),
    method<kGetEntry, get_entry>(),
    method<kRemoveEntry, remove_entry>(),
    method<kClearOpenRules, clear_open_rules>(),
    method<kClearOpenWindows, clear_open_windows>(),
    method<kClearBreakRules, clear_break_rules>(),
    method<kClearClosedWindows, clear_closed_windows>(),
    method<kClearCapacityOverrides, clear_capacity_overrides>(),
    method<kClearEntries, clear_entries>(),
    method<kClear, clear>(),
    method<kCanWork, can_work>(),
    method<kHasCapacity, has_capacity>(),
    method<kGetCapacityAt, get_capacity_at>(),
    method<kGetNextOpenTime, get_next_open_time>(),
    method<kAddWorkDuration, add_work_duration>(),
    method<kTraceWorkDuration, trace_work_duration>(),
    method<kGetWorkingDuration, get_working_duration>(),
    method<kGetWorkingTicks, get_working_ticks>(),
    method<kGetOpenWindows, get_open_windows>(),
    method<kGetCapacityWindows, get_capacity_windows>(),
    method<kGetUnavailableWindows, get_unavailable_windows>(),
    method<kGetStateWindows, get_state_windows>(),
    method<kGetWindowsAt, get_windows_at>(),
    method<kGetCurrentOpenWindow, get_current_open_window>(),
    method<kGetCurrentUnavailableWindow, get_current_unavailable_window>(),
    method<kGetNextTransitionTime, get_next_transition_time>(),
    method<kGetPreviousTransitionTime, get_previous_transition_time>(),
    method<kGetNearestTransitionTime, get_nearest_transition_time>(),
    method<kFindFirstSlot, find_first_slot>(),
    {},
};

// Each row gives only a getter, under the PascalCase name; the snake_case name comes from the
// matching alias pair below. The empty row ends the table, as CPython requires.
PyGetSetDef calendar_properties[] = {
    property<default_capacity>("DefaultCapacity"),
    property<is_composite>("IsComposite"),
    property<components>("Components"),
    property<open_rules>("OpenRules"),
    property<break_rules>("BreakRules"),
    property<open_windows>("OpenWindows"),
    property<closed_windows>("ClosedWindows"),
    property<capacity_overrides>("CapacityOverrides"),
    property<entries>("Entries"),
    {},
};

// The doc pointer loses its const only because a slot holds a void pointer. Allocation and
// deallocation are both instantiated for PlenvoraCalendar, the same record whose Instance gives
// the spec its basicsize. The {0, nullptr} slot ends the array.
PyType_Slot calendar_slots[] = {
    {Py_tp_new, slot_function(&constructor_entry<kNew, construct>)},
    {Py_tp_doc, const_cast<char*>(kNew.doc)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraCalendar>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraCalendar>)},
    {Py_tp_methods, calendar_methods},
    {Py_tp_getset, calendar_properties},
    {0, nullptr},
};

// Instances have a fixed size, since itemsize is 0. With only Py_TPFLAGS_DEFAULT the type lacks
// Py_TPFLAGS_BASETYPE, so Python code cannot subclass it. It also lacks Py_TPFLAGS_HAVE_GC, so the
// cyclic collector does not track its instances.
PyType_Spec calendar_spec = {
    /* .name */ "plenvora.PlenvoraCalendar",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraCalendar>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ calendar_slots,
};

// Each pair gives a member's PascalCase name and then its snake_case name, properties first and
// then methods, in table order. The snake_case name follows the Python name, not the body in the
// row. So OpenWeekdays pairs with open_weekdays, Open with open, AddDowntime with add_downtime and
// Down with down, though their rows use other bodies. And pairs with and_.
constexpr AliasPair calendar_aliases[] = {
    {"DefaultCapacity", "default_capacity"},
    {"IsComposite", "is_composite"},
    {"Components", "components"},
    {"OpenRules", "open_rules"},
    {"BreakRules", "break_rules"},
    {"OpenWindows", "open_windows"},
    {"ClosedWindows", "closed_windows"},
    {"CapacityOverrides", "capacity_overrides"},
    {"Entries", "entries"},
    {"Create", "create"},
    {"Weekdays", "weekdays"},
    {"Window", "window"},
    {"Intersect", "intersect"},
    {"And", "and_"},
    {"At", "at"},
    {"Between", "between"},
    {"Compile", "compile"},
    {"ToDefinition", "to_definition"},
    {"ToJson", "to_json"},
    {"FromDefinition", "from_definition"},
    {"FromJson", "from_json"},
    {"Analyze", "analyze"},
    {"SetDefaultCapacity", "set_default_capacity"},
    {"Capacity", "capacity"},
    {"AddOpenRule", "add_open_rule"},
    {"AddWeekdayOpenRule", "add_weekday_open_rule"},
    {"OpenWeekdays", "open_weekdays"},
    {"AddBreakRule", "add_break_rule"},
    {"AddWeekdayBreakRule", "add_weekday_break_rule"},
    {"BreakWeekdays", "break_weekdays"},
    {"AddOpenWindow", "add_open_window"},
    {"Open", "open"},
    {"AddHoliday", "add_holiday"},
    {"Close", "close"},
    {"AddDowntime", "add_downtime"},
    {"Down", "down"},
    {"AddClosedWindow", "add_closed_window"},
    {"AddCapacityOverride", "add_capacity_override"},
    {"SetOpenWindow", "set_open_window"},
    {"SetClosedWindow", "set_closed_window"},
    {"SetCapacityWindow", "set_capacity_window"},
    {"GetEntry", "get_entry"},
    {"RemoveEntry", "remove_entry"},
    {"ClearOpenRules", "clear_open_rules"},
    {"ClearOpenWindows", "clear_open_windows"},
    {"ClearBreakRules", "clear_break_rules"},
    {"ClearClosedWindows", "clear_closed_windows"},
    {"ClearCapacityOverrides", "clear_capacity_overrides"},
    {"ClearEntries", "clear_entries"},
    {"Clear", "clear"},
    {"CanWork", "can_work"},
    {"HasCapacity", "has_capacity"},
    {"GetCapacityAt", "get_capacity_at"},
    {"GetNextOpenTime", "get_next_open_time"},
    {"AddWorkDuration", "add_work_duration"},
    {"TraceWorkDuration", "trace_work_duration"},
    {"GetWorkingDuration", "get_working_duration"},
    {"GetWorkingTicks", "get_working_ticks"},
    {"GetOpenWindows", "get_open_windows"},
    {"GetCapacityWindows", "get_capacity_windows"},
    {"GetUnavailableWindows", "get_unavailable_windows"},
    {"GetStateWindows", "get_state_windows"},
    {"GetWindowsAt", "get_windows_at"},
    {"GetCurrentOpenWindow", "get_current_open_window"},
    {"GetCurrentUnavailableWindow", "get_current_unavailable_window"},
    {"GetNextTransitionTime", "get_next_transition_time"},
    {"GetPreviousTransitionTime", "get_previous_transition_time"},
    {"GetNearestTransitionTime", "get_nearest_transition_time"},
    {"FindFirstSlot", "find_first_slot"},
};

}  // namespace

// The only name this file gives outside its unnamed namespace: kClass tied to the type spec and
// the alias pairs, with the third field left empty.
ClassDef calendar_class{kClass, &calendar_spec, {}, calendar_aliases};

}  // namespace plenvora::python
