// The PlenvoraWeeklyRule class.
#include "engine/calendar.h"
#include "python/classes.h"
#include "python/entry.h"
#include "python/field_property.h"

namespace plenvora::python {
namespace {

constexpr const char* kClass = "PlenvoraWeeklyRule";
// kNew serves both as the constructor's parameter list and as the type's docstring.
constexpr ParameterList kNew = describe(kClass, "PlenvoraWeeklyRule(day, start, end)\n--\n\n");
constexpr ParameterList kContains = describe(kClass, "Contains($self, instant)\n--\n\n");
constexpr ParameterList kToWindow = describe(kClass, "ToWindow($self, date)\n--\n\n");

// Every argument is converted before the rule is checked.
PyResult<Ref> construct(PyTypeObject* type, const Arguments& arguments) {
  // day is read as an unsigned 8-bit value, and which days count as valid is left to
  // check_weekly_rule.
  PLENVORA_TRY(const std::uint8_t day, arguments.convert(0, uint8_from_python));
  PLENVORA_TRY(const TimeOfDay start, arguments.convert(1, time_of_day_from_python));
  PLENVORA_TRY(const TimeOfDay end, arguments.convert(2, time_of_day_from_python));
  // If day, start and end do not form a rule that check_weekly_rule accepts, its error is returned
  // and no object is created.
  PLENVORA_CHECK(check_weekly_rule(day, start, end));
  return create_object_of_type(type, PlenvoraWeeklyRule{day, start, end});
}

PyResult<Ref> contains(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto rule, borrow_weekly_rule(self));
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  // rule_holds decides whether the instant falls inside the rule, and the answer is a plain bool.
  return bool_to_python(rule_holds(*rule, instant));
}

// The rule's window on the given date, whatever its weekday.
PyResult<Ref> to_window(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto rule, borrow_weekly_rule(self));
  PLENVORA_TRY(const Date date, arguments.convert(0, date_from_python));
  // The date is never compared with day, so asking on another weekday still gives a window on that
  // date.
  return create_time_window_object(rule_window_on(*rule, date));
}

PyMethodDef weekly_rule_methods[] = {
    method<kContains, contains>(),
    method<kToWindow, to_window>(),
    {},
};

// These are read-only views of the stored rule's fields: day goes through int_to_python, and start
// and end go through time_of_day_to_python.
PyGetSetDef weekly_rule_properties[] = {
    field_property<&PlenvoraWeeklyRule::day, int_to_python>("Day"),
    field_property<&PlenvoraWeeklyRule::start, time_of_day_to_python>("Start"),
    field_property<&PlenvoraWeeklyRule::end, time_of_day_to_python>("End"),
    {},
};

// The alloc and dealloc slots are instantiated for PlenvoraWeeklyRule, which matches the basicsize
// in weekly_rule_spec.
PyType_Slot weekly_rule_slots[] = {
    {Py_tp_new, slot_function(&constructor_entry<kNew, construct>)},
    {Py_tp_doc, const_cast<char*>(kNew.doc)},
    {Py_tp_alloc, slot_function(&allocate<PlenvoraWeeklyRule>)},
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

// Each pair gives a property or method name its snake_case spelling, and the list is handed to the
// ClassDef below.
constexpr AliasPair weekly_rule_aliases[] = {
    {"Day", "day"},           {"Start", "start"},         {"End", "end"},
    {"Contains", "contains"}, {"ToWindow", "to_window"},
};

}  // namespace

// This ClassDef is the only name here with external linkage, and it carries the spec and aliases.
ClassDef weekly_rule_class{kClass, &weekly_rule_spec, {}, weekly_rule_aliases};

}  // namespace plenvora::python
