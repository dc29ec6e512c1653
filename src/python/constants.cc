// The constant classes DayOfWeek, PlenvoraEntryKind and PlenvoraWindowKind: namespaces of plain
// ints with UPPER_CASE aliases; they have no instances.
#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// Sunday is 0, counting up to Saturday as 6; class_type installs each pair as an int class
// attribute, in this order.
constexpr Constant day_of_week_constants[] = {
    {"Sunday", 0},   {"Monday", 1}, {"Tuesday", 2},  {"Wednesday", 3},
    {"Thursday", 4}, {"Friday", 5}, {"Saturday", 6},
};
// Each pair names a member of day_of_week_constants and the second name it also gets, listed in
// the same order as the constants.
constexpr AliasPair day_of_week_aliases[] = {
    {"Sunday", "SUNDAY"},     {"Monday", "MONDAY"}, {"Tuesday", "TUESDAY"},
    {"Wednesday", "WEDNESDAY"}, {"Thursday", "THURSDAY"}, {"Friday", "FRIDAY"},
    {"Saturday", "SATURDAY"},
};

// The values are the kEntry constants themselves, so the Python ints follow any change to them.
constexpr Constant entry_kind_constants[] = {
    {"Open", kEntryOpen},
    {"Closed", kEntryClosed},
    {"Capacity", kEntryCapacity},
};
constexpr AliasPair entry_kind_aliases[] = {
    {"Open", "OPEN"},
    {"Closed", "CLOSED"},
    {"Capacity", "CAPACITY"},
};

constexpr Constant window_kind_constants[] = {
    {"Available", 0},  {"Unavailable", 1},  {"OpenRule", 2},         {"OpenWindow", 3},
    {"BreakRule", 4},  {"ClosedWindow", 5}, {"CapacityOverride", 6},
};
// Upper-case forms of the same seven names, one for each constant and in the same order.
constexpr AliasPair window_kind_aliases[] = {
    {"Available", "AVAILABLE"},         {"Unavailable", "UNAVAILABLE"},
    {"OpenRule", "OPEN_RULE"},          {"OpenWindow", "OPEN_WINDOW"},
    {"BreakRule", "BREAK_RULE"},        {"ClosedWindow", "CLOSED_WINDOW"},
    {"CapacityOverride", "CAPACITY_OVERRIDE"},
};

// The three classes share one slot list: no instance ever exists.
PyType_Slot constant_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {0, nullptr},
};

// PyType_FromSpec takes the part of .name before the last dot as the type's __module__. basicsize
// is a bare object because no instance carries data.
PyType_Spec day_of_week_spec = {
    /* .name */ "plenvora.DayOfWeek",
    /* .basicsize */ static_cast<int>(sizeof(PyObject)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ constant_slots,
};

PyType_Spec entry_kind_spec = {
    /* .name */ "plenvora.PlenvoraEntryKind",
    /* .basicsize */ static_cast<int>(sizeof(PyObject)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ constant_slots,
};

PyType_Spec window_kind_spec = {
    /* .name */ "plenvora.PlenvoraWindowKind",
    /* .basicsize */ static_cast<int>(sizeof(PyObject)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ constant_slots,
};

}  // namespace

// The spans take their lengths from the arrays. type and constants_set keep their defaults, so the
// type is built on the first class_type call.
ClassDef day_of_week_class{"DayOfWeek", &day_of_week_spec, day_of_week_constants,
                           day_of_week_aliases};
ClassDef entry_kind_class{"PlenvoraEntryKind", &entry_kind_spec, entry_kind_constants,
                          entry_kind_aliases};
ClassDef window_kind_class{"PlenvoraWindowKind", &window_kind_spec, window_kind_constants,
                           window_kind_aliases};

}  // namespace plenvora::python
