// The calendar class: its tables, construction and properties. The query, composite and
// serialisation members may live in further calendar_*.cc files; their method items and alias
// pairs go into the tables here, in member-table order.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

constexpr const char* kClass = "PlenvoraCalendar";
constexpr ParameterList kNew = describe(kClass, "PlenvoraCalendar()\n--\n\n");
constexpr ParameterList kCreate = describe(kClass, "Create()\n--\n\n");

PyResult<Ref> construct(PyTypeObject* type, const Arguments&) {
  return create_object_of_type(type, PlenvoraCalendar{});
}

PyResult<Ref> create(PyObject*) { return create_calendar_object(PlenvoraCalendar{}); }

PyResult<Ref> default_capacity(PyObject* self) {
  PLENVORA_TRY(const auto calendar, borrow_calendar(self));
  return int_to_python(calendar->default_capacity);
}

PyMethodDef calendar_methods[] = {
    method<kCreate, create>(),
    {},
};

PyGetSetDef calendar_properties[] = {
    property<default_capacity>("DefaultCapacity"),
    {},
};

PyType_Slot calendar_slots[] = {
    {Py_tp_new, slot_function(&constructor_entry<kNew, construct>)},
    {Py_tp_doc, const_cast<char*>(kNew.doc)},
    {Py_tp_dealloc, slot_function(&dealloc<PlenvoraCalendar>)},
    {Py_tp_methods, calendar_methods},
    {Py_tp_getset, calendar_properties},
    {0, nullptr},
};

PyType_Spec calendar_spec = {
    /* .name */ "plenvora.PlenvoraCalendar",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PlenvoraCalendar>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ calendar_slots,
};

constexpr AliasPair calendar_aliases[] = {
    {"DefaultCapacity", "default_capacity"},
    {"Create", "create"},
};

}  // namespace

ClassDef calendar_class{kClass, &calendar_spec, {}, calendar_aliases};

}  // namespace plenvora::python
