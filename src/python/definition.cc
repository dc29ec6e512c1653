// The PlenvoraDefinition class.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// PlenvoraDefinition
PyMethodDef definition_methods[] = {
    {},
};

PyGetSetDef definition_properties[] = {
    {},
};

PyType_Slot definition_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<Definition>)},
    {Py_tp_methods, definition_methods},
    {Py_tp_getset, definition_properties},
    {0, nullptr},
};

PyType_Spec definition_spec = {
    /* .name */ "plenvora.PlenvoraDefinition",
    /* .basicsize */ static_cast<int>(sizeof(Instance<Definition>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ definition_slots,
};

}  // namespace

ClassDef definition_class{"PlenvoraDefinition", &definition_spec, {}, {}};

}  // namespace plenvora::python
