// The PlenvoraWeeklyRule class.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// PlenvoraWeeklyRule
PyMethodDef weekly_rule_methods[] = {
    {},
};

PyGetSetDef weekly_rule_properties[] = {
    {},
};

// The constructor slot refuses until the constructor and its class doc are added.
PyType_Slot weekly_rule_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraWeeklyRule>)},
    {Py_tp_methods, weekly_rule_methods},
    {Py_tp_getset, weekly_rule_properties},
    {0, nullptr},
};

PyType_Spec weekly_rule_spec = {
    /* .name */ "plenvora.PlenvoraWeeklyRule",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraWeeklyRule>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ weekly_rule_slots,
};

}  // namespace

ClassDef weekly_rule_class{"PlenvoraWeeklyRule", &weekly_rule_spec, {}, {}};

}  // namespace plenvora::python
