// The entry and capacity window classes.
#include "python/classes.h"
#include "python/entry.h"
#include "python/field_property.h"

namespace plenvora::python {
namespace {

// PlenvoraEntry
PyMethodDef entry_methods[] = {
    {},
};

// Each property reads one field of the wrapped value through the given converter. The strings are
// the Python names, and the empty entry ends the table as CPython requires.
PyGetSetDef entry_properties[] = {
    field_property<&PlenvoraEntry::id, text_to_python>("Id"),
    field_property<&PlenvoraEntry::kind, int_to_python>("Kind"),
    field_property<&PlenvoraEntry::window, create_time_window_object>("Window"),
    field_property<&PlenvoraEntry::capacity, int_to_python>("Capacity"),
    {},
};

// Construction from Python goes to refusing_constructor; allocation and release use the allocate
// and dealloc templates instantiated for this type.
PyType_Slot entry_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraEntry>)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraEntry>)},
    {Py_tp_methods, entry_methods},
    {Py_tp_getset, entry_properties},
    {0, nullptr},
};

// basicsize is the whole Instance, so the value lives inside the Python object. With only
// Py_TPFLAGS_DEFAULT set, the type cannot be subclassed.
PyType_Spec entry_spec = {
    /* .name */ "plenvora.PlenvoraEntry",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraEntry>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ entry_slots,
};

// Pairs each property name with a lower-case spelling; the table is handed to the class definition
// below.
constexpr AliasPair entry_aliases[] = {
    {"Id", "id"},
    {"Kind", "kind"},
    {"Window", "window"},
    {"Capacity", "capacity"},
};

// PlenvoraCapacityWindow
PyMethodDef capacity_window_methods[] = {
    {},
};

// Same layout as the entry type, with only the window and capacity fields.
PyGetSetDef capacity_window_properties[] = {
    field_property<&PlenvoraCapacityWindow::window, create_time_window_object>("Window"),
    field_property<&PlenvoraCapacityWindow::capacity, int_to_python>("Capacity"),
    {},
};

PyType_Slot capacity_window_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraCapacityWindow>)},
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

constexpr AliasPair capacity_window_aliases[] = {
    {"Window", "window"},
    {"Capacity", "capacity"},
};

}  // namespace

// Each ClassDef joins a Python name, its spec, an empty third field and its alias table.
ClassDef entry_class{"PlenvoraEntry", &entry_spec, {}, entry_aliases};
ClassDef capacity_window_class{"PlenvoraCapacityWindow", &capacity_window_spec, {},
                               capacity_window_aliases};

}  // namespace plenvora::python
