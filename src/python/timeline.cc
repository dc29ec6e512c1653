// The timeline and batch classes.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// PlenvoraTimeline
PyMethodDef timeline_methods[] = {
    {},
};

PyGetSetDef timeline_properties[] = {
    {},
};

PyType_Slot timeline_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraTimeline>)},
    {Py_tp_methods, timeline_methods},
    {Py_tp_getset, timeline_properties},
    {0, nullptr},
};

PyType_Spec timeline_spec = {
    /* .name */ "plenvora.PlenvoraTimeline",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraTimeline>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ timeline_slots,
};

// PlenvoraTimelineBatch
PyMethodDef timeline_batch_methods[] = {
    {},
};

PyGetSetDef timeline_batch_properties[] = {
    {},
};

// The constructor slot refuses until the constructor and its class doc are added.
PyType_Slot timeline_batch_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraTimelineBatch>)},
    {Py_tp_methods, timeline_batch_methods},
    {Py_tp_getset, timeline_batch_properties},
    {0, nullptr},
};

PyType_Spec timeline_batch_spec = {
    /* .name */ "plenvora.PlenvoraTimelineBatch",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraTimelineBatch>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ timeline_batch_slots,
};

}  // namespace

ClassDef timeline_class{"PlenvoraTimeline", &timeline_spec, {}, {}};
ClassDef timeline_batch_class{"PlenvoraTimelineBatch", &timeline_batch_spec, {}, {}};

}  // namespace plenvora::python
