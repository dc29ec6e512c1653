// The point and range query classes.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// PlenvoraPointQuery
PyMethodDef point_query_methods[] = {
    {},
};

PyGetSetDef point_query_properties[] = {
    {},
};

PyType_Slot point_query_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<PointQueryRecord>)},
    {Py_tp_methods, point_query_methods},
    {Py_tp_getset, point_query_properties},
    {0, nullptr},
};

PyType_Spec point_query_spec = {
    /* .name */ "plenvora.PlenvoraPointQuery",
    /* .basicsize */ static_cast<int>(sizeof(Instance<PointQueryRecord>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ point_query_slots,
};

// PlenvoraRangeQuery
PyMethodDef range_query_methods[] = {
    {},
};

PyGetSetDef range_query_properties[] = {
    {},
};

PyType_Slot range_query_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_dealloc, slot_function(&dealloc<RangeQueryRecord>)},
    {Py_tp_methods, range_query_methods},
    {Py_tp_getset, range_query_properties},
    {0, nullptr},
};

PyType_Spec range_query_spec = {
    /* .name */ "plenvora.PlenvoraRangeQuery",
    /* .basicsize */ static_cast<int>(sizeof(Instance<RangeQueryRecord>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ range_query_slots,
};

}  // namespace

ClassDef point_query_class{"PlenvoraPointQuery", &point_query_spec, {}, {}};
ClassDef range_query_class{"PlenvoraRangeQuery", &range_query_spec, {}, {}};

}  // namespace plenvora::python
