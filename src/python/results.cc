// The result classes.
#include "python/classes.h"
#include "python/entry.h"
#include "python/equality.h"
#include "python/field_property.h"

namespace plenvora::python {
namespace {

// CanWork is computed from the stored capacity each time it is read: any capacity above 0 gives
// True, and 0 or a negative value gives False.
PyResult<Ref> is_working(std::int32_t capacity) { return bool_to_python(capacity > 0); }

PyResult<Ref> optional_capacity_to_python(const std::optional<std::int32_t>& capacity) {
  // Ref::borrow adds a reference to None, so the caller receives an owned reference just as
  // int_to_python returns for a value.
  if (!capacity) return Ref::borrow(Py_None);
  return int_to_python(*capacity);
}

PyResult<Ref> window_kind_to_python(PlenvoraWindowKind kind) {
  // The kind is exposed as the plain number of its underlying uint8 value, not as a named
  // constant.
  return int_to_python(static_cast<std::uint8_t>(kind));
}

PyResult<Ref> ticks_to_python(const Duration& duration) {
  // If the duration cannot be expressed in ticks, the getter returns that error instead of a
  // number.
  PLENVORA_TRY(const std::int64_t ticks, duration_to_ticks(duration));
  return int_to_python(ticks);
}

// The six classes have properties only.
PyMethodDef no_methods[] = {
    {},
};

// PlenvoraInstantAnalysis
PyGetSetDef instant_analysis_properties[] = {
    field_property<&PlenvoraInstantAnalysis::instant, instant_to_python>("Instant"),
    field_property<&PlenvoraInstantAnalysis::capacity, int_to_python>("Capacity"),
    field_property<&PlenvoraInstantAnalysis::current_window, optional_time_window_to_python>(
        "CurrentWindow"),
    field_property<&PlenvoraInstantAnalysis::previous_transition, optional_instant_to_python>(
        "PreviousTransition"),
    field_property<&PlenvoraInstantAnalysis::next_transition, optional_instant_to_python>(
        "NextTransition"),
    field_property<&PlenvoraInstantAnalysis::matches, window_matches_to_list>("Matches"),
    field_property<&PlenvoraInstantAnalysis::capacity, is_working>("CanWork"),
    {},
};

// tp_new refuses construction from Python, so instances of these classes come only from the
// allocate and dealloc pair that the module uses for results.
PyType_Slot instant_analysis_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraInstantAnalysis>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraInstantAnalysis>)},
    {Py_tp_methods, no_methods},
    {Py_tp_getset, instant_analysis_properties},
    {0, nullptr},
};

// basicsize is the size of the Instance wrapper, so the C++ value is stored inside the Python
// object itself.
PyType_Spec instant_analysis_spec = {
    /* .name */ "plenvora.PlenvoraInstantAnalysis",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraInstantAnalysis>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ instant_analysis_slots,
};

// Each pair's first name is a property registered above and its second is the snake_case spelling.
// Keep the first names matching the property names.
constexpr AliasPair instant_analysis_aliases[] = {
    {"Instant", "instant"},
    {"Capacity", "capacity"},
    {"CurrentWindow", "current_window"},
    {"PreviousTransition", "previous_transition"},
    {"NextTransition", "next_transition"},
    {"Matches", "matches"},
    {"CanWork", "can_work"},
};

// PlenvoraTimelineAnalysis
PyResult<Ref> segments_working_duration(const std::vector<PlenvoraStateWindow>& segments) {
  // The working duration is not stored in the object; each property read recomputes it from the
  // segments.
  return duration_to_timedelta(working_duration(segments));
}

PyResult<Ref> segments_working_ticks(const std::vector<PlenvoraStateWindow>& segments) {
  // WorkingTicks converts the same recomputed duration, so the two properties agree for any one
  // set of segments.
  return ticks_to_python(working_duration(segments));
}

PyGetSetDef timeline_analysis_properties[] = {
    field_property<&PlenvoraTimelineAnalysis::window, create_time_window_object>("Window"),
    field_property<&PlenvoraTimelineAnalysis::segments, state_windows_to_list>("Segments"),
    field_property<&PlenvoraTimelineAnalysis::segments, segments_working_duration>(
        "WorkingDuration"),
    field_property<&PlenvoraTimelineAnalysis::segments, segments_working_ticks>("WorkingTicks"),
    {},
};

PyType_Slot timeline_analysis_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraTimelineAnalysis>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraTimelineAnalysis>)},
    {Py_tp_methods, no_methods},
    {Py_tp_getset, timeline_analysis_properties},
    {0, nullptr},
};

PyType_Spec timeline_analysis_spec = {
    /* .name */ "plenvora.PlenvoraTimelineAnalysis",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraTimelineAnalysis>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ timeline_analysis_slots,
};

constexpr AliasPair timeline_analysis_aliases[] = {
    {"Window", "window"},
    {"Segments", "segments"},
    {"WorkingDuration", "working_duration"},
    {"WorkingTicks", "working_ticks"},
};

// PlenvoraStateWindow
PyGetSetDef state_window_properties[] = {
    field_property<&PlenvoraStateWindow::window, create_time_window_object>("Window"),
    field_property<&PlenvoraStateWindow::capacity, int_to_python>("Capacity"),
    field_property<&PlenvoraStateWindow::capacity, is_working>("CanWork"),
    {},
};

// Of the six result classes, only this one and the window match define rich comparison, using
// compare_for_equality on the stored values.
PyType_Slot state_window_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraStateWindow>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraStateWindow>)},
    {Py_tp_methods, no_methods},
    {Py_tp_getset, state_window_properties},
    {Py_tp_richcompare, slot_function(&compare_entry<compare_for_equality<PlenvoraStateWindow>>)},
    {0, nullptr},
};

PyType_Spec state_window_spec = {
    /* .name */ "plenvora.PlenvoraStateWindow",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraStateWindow>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ state_window_slots,
};

constexpr AliasPair state_window_aliases[] = {
    {"Window", "window"},
    {"Capacity", "capacity"},
    {"CanWork", "can_work"},
};

// PlenvoraWindowMatch
PyGetSetDef window_match_properties[] = {
    field_property<&PlenvoraWindowMatch::kind, window_kind_to_python>("Kind"),
    field_property<&PlenvoraWindowMatch::window, create_time_window_object>("Window"),
    field_property<&PlenvoraWindowMatch::capacity, optional_capacity_to_python>("Capacity"),
    {},
};

PyType_Slot window_match_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraWindowMatch>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraWindowMatch>)},
    {Py_tp_methods, no_methods},
    {Py_tp_getset, window_match_properties},
    {Py_tp_richcompare, slot_function(&compare_entry<compare_for_equality<PlenvoraWindowMatch>>)},
    {0, nullptr},
};

PyType_Spec window_match_spec = {
    /* .name */ "plenvora.PlenvoraWindowMatch",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraWindowMatch>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ window_match_slots,
};

constexpr AliasPair window_match_aliases[] = {
    {"Kind", "kind"},
    {"Window", "window"},
    {"Capacity", "capacity"},
};

// WorkingTimeTrace
PyResult<Ref> steps_to_list(std::vector<WorkingTimeTraceStep> steps) {
  // steps is taken by value, so it can be moved into records_to_list instead of being copied
  // again.
  return records_to_list(std::move(steps));
}

PyResult<Ref> consumed_ticks(const std::vector<WorkingTimeTraceStep>& steps) {
  // The sum starts at zero, so a trace with no steps reports 0 consumed ticks. Steps of 2h and 1h
  // give 3h before the conversion to ticks.
  Duration total = Duration::zero();
  for (const WorkingTimeTraceStep& step : steps) total = total + step.duration;
  return ticks_to_python(total);
}

// RequestedTicks comes from the requested duration and ConsumedTicks from the steps, so the two
// are computed independently.
PyGetSetDef working_time_trace_properties[] = {
    field_property<&WorkingTimeTrace::start, instant_to_python>("Start"),
    field_property<&WorkingTimeTrace::requested_duration, duration_to_timedelta>(
        "RequestedDuration"),
    field_property<&WorkingTimeTrace::result, instant_to_python>("Result"),
    field_property<&WorkingTimeTrace::steps, steps_to_list>("Steps"),
    field_property<&WorkingTimeTrace::requested_duration, ticks_to_python>("RequestedTicks"),
    field_property<&WorkingTimeTrace::steps, consumed_ticks>("ConsumedTicks"),
    {},
};

PyType_Slot working_time_trace_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<WorkingTimeTrace>)},
    {Py_tp_dealloc, slot_function(&dealloc<WorkingTimeTrace>)},
    {Py_tp_methods, no_methods},
    {Py_tp_getset, working_time_trace_properties},
    {0, nullptr},
};

PyType_Spec working_time_trace_spec = {
    /* .name */ "plenvora.WorkingTimeTrace",
    /* .basicsize */ static_cast<int>(sizeof(Instance<WorkingTimeTrace>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ working_time_trace_slots,
};

constexpr AliasPair working_time_trace_aliases[] = {
    {"Start", "start"},
    {"RequestedDuration", "requested_duration"},
    {"Result", "result"},
    {"Steps", "steps"},
    {"RequestedTicks", "requested_ticks"},
    {"ConsumedTicks", "consumed_ticks"},
};

// WorkingTimeTraceStep
PyGetSetDef working_time_trace_step_properties[] = {
    field_property<&WorkingTimeTraceStep::window, create_time_window_object>("Window"),
    field_property<&WorkingTimeTraceStep::duration, duration_to_timedelta>("Duration"),
    {},
};

PyType_Slot working_time_trace_step_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<WorkingTimeTraceStep>)},
    {Py_tp_dealloc, slot_function(&dealloc<WorkingTimeTraceStep>)},
    {Py_tp_methods, no_methods},
    {Py_tp_getset, working_time_trace_step_properties},
    {0, nullptr},
};

PyType_Spec working_time_trace_step_spec = {
    /* .name */ "plenvora.WorkingTimeTraceStep",
    /* .basicsize */ static_cast<int>(sizeof(Instance<WorkingTimeTraceStep>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ working_time_trace_step_slots,
};

constexpr AliasPair working_time_trace_step_aliases[] = {
    {"Window", "window"},
    {"Duration", "duration"},
};

}  // namespace

// These ClassDef objects are outside the anonymous namespace, and they are the only way other
// files reach the specs and aliases of these classes.
ClassDef instant_analysis_class{"PlenvoraInstantAnalysis", &instant_analysis_spec, {},
                                instant_analysis_aliases};
ClassDef timeline_analysis_class{"PlenvoraTimelineAnalysis", &timeline_analysis_spec, {},
                                 timeline_analysis_aliases};
ClassDef state_window_class{"PlenvoraStateWindow", &state_window_spec, {}, state_window_aliases};
ClassDef window_match_class{"PlenvoraWindowMatch", &window_match_spec, {}, window_match_aliases};
ClassDef working_time_trace_class{"WorkingTimeTrace", &working_time_trace_spec, {},
                                  working_time_trace_aliases};
ClassDef working_time_trace_step_class{"WorkingTimeTraceStep", &working_time_trace_step_spec, {},
                                       working_time_trace_step_aliases};

}  // namespace plenvora::python
