// The entry and capacity window classes.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// PlenvoraEntry
PyMethodDef entry_methods[] = {
    {},
};

PyGetSetDef entry_properties[] = {
    {},
};

PyType_Slot entry_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraEntry>)},
    {Py_tp_methods, entry_methods},
    {Py_tp_getset, entry_properties},
    {0, nullptr},
};

PyType_Spec entry_spec = {
    /* .name */ "plenvora.PlenvoraEntry",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraEntry>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ entry_slots,
};

// PlenvoraCapacityWindow
PyMethodDef capacity_window_methods[] = {
    {},
};

PyGetSetDef capacity_window_properties[] = {
    {},
};

PyType_Slot capacity_window_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraCapacityWindow>)},
    {Py_tp_methods, capacity_window_methods},
    {Py_tp_getset, capacity_window_properties},
    {0, nullptr},
};

PyType_Spec capacity_window_spec = {
    /* .name */ "plenvora.PlenvoraCapacityWindow",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraCapacityWindow>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ capacity_window_slots,
};

}  // namespace

ClassDef entry_class{"PlenvoraEntry", &entry_spec, {}, {}};
ClassDef capacity_window_class{"PlenvoraCapacityWindow", &capacity_window_spec, {}, {}};

}  // namespace plenvora::python
