// The TimeWindow class.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// TimeWindow
PyMethodDef time_window_methods[] = {
    {},
};

PyGetSetDef time_window_properties[] = {
    {},
};

// The constructor slot refuses until the constructor and its class doc are added.
PyType_Slot time_window_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<TimeWindow>)},
    {Py_tp_methods, time_window_methods},
    {Py_tp_getset, time_window_properties},
    {0, nullptr},
};

PyType_Spec time_window_spec = {
    /* .name */ "plenvora.TimeWindow",
    /* .basicsize */ static_cast<int>(sizeof(Instance<TimeWindow>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ time_window_slots,
};

}  // namespace

ClassDef time_window_class{"TimeWindow", &time_window_spec, {}, {}};

}  // namespace plenvora::python
