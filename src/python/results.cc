// The result classes.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// PlenvoraInstantAnalysis
PyMethodDef instant_analysis_methods[] = {
    {},
};

PyGetSetDef instant_analysis_properties[] = {
    {},
};

PyType_Slot instant_analysis_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraInstantAnalysis>)},
    {Py_tp_methods, instant_analysis_methods},
    {Py_tp_getset, instant_analysis_properties},
    {0, nullptr},
};

PyType_Spec instant_analysis_spec = {
    /* .name */ "plenvora.PlenvoraInstantAnalysis",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraInstantAnalysis>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ instant_analysis_slots,
};

// PlenvoraTimelineAnalysis
PyMethodDef timeline_analysis_methods[] = {
    {},
};

PyGetSetDef timeline_analysis_properties[] = {
    {},
};

PyType_Slot timeline_analysis_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraTimelineAnalysis>)},
    {Py_tp_methods, timeline_analysis_methods},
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

// PlenvoraStateWindow
PyMethodDef state_window_methods[] = {
    {},
};

PyGetSetDef state_window_properties[] = {
    {},
};

PyType_Slot state_window_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraStateWindow>)},
    {Py_tp_methods, state_window_methods},
    {Py_tp_getset, state_window_properties},
    {0, nullptr},
};

PyType_Spec state_window_spec = {
    /* .name */ "plenvora.PlenvoraStateWindow",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraStateWindow>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ state_window_slots,
};

// PlenvoraWindowMatch
PyMethodDef window_match_methods[] = {
    {},
};

PyGetSetDef window_match_properties[] = {
    {},
};

PyType_Slot window_match_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraWindowMatch>)},
    {Py_tp_methods, window_match_methods},
    {Py_tp_getset, window_match_properties},
    {0, nullptr},
};

PyType_Spec window_match_spec = {
    /* .name */ "plenvora.PlenvoraWindowMatch",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraWindowMatch>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ window_match_slots,
};

// WorkingTimeTrace
PyMethodDef working_time_trace_methods[] = {
    {},
};

PyGetSetDef working_time_trace_properties[] = {
    {},
};

PyType_Slot working_time_trace_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<WorkingTimeTrace>)},
    {Py_tp_methods, working_time_trace_methods},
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

// WorkingTimeTraceStep
PyMethodDef working_time_trace_step_methods[] = {
    {},
};

PyGetSetDef working_time_trace_step_properties[] = {
    {},
};

PyType_Slot working_time_trace_step_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<WorkingTimeTraceStep>)},
    {Py_tp_methods, working_time_trace_step_methods},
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

}  // namespace

ClassDef instant_analysis_class{"PlenvoraInstantAnalysis", &instant_analysis_spec, {}, {}};
ClassDef timeline_analysis_class{"PlenvoraTimelineAnalysis", &timeline_analysis_spec, {}, {}};
ClassDef state_window_class{"PlenvoraStateWindow", &state_window_spec, {}, {}};
ClassDef window_match_class{"PlenvoraWindowMatch", &window_match_spec, {}, {}};
ClassDef working_time_trace_class{"WorkingTimeTrace", &working_time_trace_spec, {}, {}};
ClassDef working_time_trace_step_class{"WorkingTimeTraceStep", &working_time_trace_step_spec, {}, {}};

}  // namespace plenvora::python
