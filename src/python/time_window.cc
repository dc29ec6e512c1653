// The TimeWindow class.
#include <string>

#include "engine/calendar.h"
#include "engine/time_text.h"
#include "python/classes.h"
#include "python/entry.h"
#include "python/equality.h"
#include "python/field_property.h"

namespace plenvora::python {
namespace {

// kClass names the class both in every parameter description and in the ClassDef at the end of the
// file.
constexpr const char* kClass = "TimeWindow";
// Each describe string follows CPython's text-signature form, with the signature, then "--", then
// a blank line, where $self marks the bound instance.
constexpr ParameterList kNew = describe(kClass, "TimeWindow(start, end)\n--\n\n");
constexpr ParameterList kContains = describe(kClass, "Contains($self, instant)\n--\n\n");
constexpr ParameterList kOverlaps = describe(kClass, "Overlaps($self, other)\n--\n\n");
constexpr ParameterList kIntersect = describe(kClass, "Intersect($self, other)\n--\n\n");

PyResult<Ref> construct(PyTypeObject* type, const Arguments& arguments) {
  PLENVORA_TRY(const Instant start, arguments.convert(0, instant_from_python));
  PLENVORA_TRY(const Instant end, arguments.convert(1, instant_from_python));
  // Only an end strictly before the start is rejected, so a window from 08:00 to 08:00 is accepted
  // and is empty.
  if (end < start) return value_error(std::string(kEndBeforeStart));
  return create_object_of_type(type, TimeWindow{start, end});
}

PyResult<Ref> duration(PyObject* self) {
  // The window is borrowed from self rather than copied, and the resulting timedelta comes from
  // its length.
  PLENVORA_TRY(const auto window, borrow_time_window(self));
  return duration_to_timedelta(window->length());
}

PyResult<Ref> is_empty(PyObject* self) {
  PLENVORA_TRY(const auto window, borrow_time_window(self));
  return bool_to_python(window->is_empty());
}

PyResult<Ref> contains(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto window, borrow_time_window(self));
  PLENVORA_TRY(const Instant instant, arguments.convert(0, instant_from_python));
  return bool_to_python(window->holds(instant));
}

// Windows that only touch share no time; an empty window strictly inside another overlaps it.
PyResult<Ref> overlaps(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto window, borrow_time_window(self));
  // The second argument is reported under the name "other" if it is not a TimeWindow.
  PLENVORA_TRY(const auto other, borrow_time_window_argument(arguments[0], "other"));
  return bool_to_python(window->start < other->end && other->start < window->end);
}

PyResult<Ref> intersect_with(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto window, borrow_time_window(self));
  PLENVORA_TRY(const auto other, borrow_time_window_argument(arguments[0], "other"));
  // intersect returns an optional window, and the converter maps its empty case for windows that
  // share no time.
  return optional_time_window_to_python(intersect(*window, *other));
}

// TimeWindow(2024-01-01 08:00:00, 2024-01-01 17:00:00)
PyResult<Ref> represent(PyObject* self) {
  PLENVORA_TRY(const auto window, borrow_time_window(self));
  // format_instant appends to the text, and the ' ' argument puts a space rather than a 'T'
  // between the date and the time, as the example shows.
  std::string text = "TimeWindow(";
  format_instant(text, window->start, ' ');
  text += ", ";
  format_instant(text, window->end, ' ');
  text += ')';
  return text_to_python(text);
}

PyMethodDef time_window_methods[] = {
    method<kContains, contains>(),
    method<kOverlaps, overlaps>(),
    method<kIntersect, intersect_with>(),
    {},
};

PyGetSetDef time_window_properties[] = {
    field_property<&TimeWindow::start, instant_to_python>("Start"),
    field_property<&TimeWindow::end, instant_to_python>("End"),
    property<duration>("Duration"),
    property<is_empty>("IsEmpty"),
    {},
};

PyType_Slot time_window_slots[] = {
    {Py_tp_new, slot_function(&constructor_entry<kNew, construct>)},
    {Py_tp_doc, const_cast<char*>(kNew.doc)},
    {Py_tp_alloc, slot_function(&allocate<TimeWindow>)},
    {Py_tp_dealloc, slot_function(&dealloc<TimeWindow>)},
    {Py_tp_methods, time_window_methods},
    {Py_tp_getset, time_window_properties},
    {Py_tp_richcompare, slot_function(&compare_entry<compare_for_equality<TimeWindow>>)},
    {Py_tp_repr, slot_function(&repr_entry<represent>)},
    {0, nullptr},
};

PyType_Spec time_window_spec = {
    /* .name */ "plenvora.TimeWindow",
    /* .basicsize */ static_cast<int>(sizeof(Instance<TimeWindow>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ time_window_slots,
};

// Unlike the result classes, these aliases also cover the three methods, not only the properties.
constexpr AliasPair time_window_aliases[] = {
    {"Start", "start"},       {"End", "end"},           {"Duration", "duration"},
    {"IsEmpty", "is_empty"},  {"Contains", "contains"}, {"Overlaps", "overlaps"},
    {"Intersect", "intersect"},
};

}  // namespace

ClassDef time_window_class{kClass, &time_window_spec, {}, time_window_aliases};

}  // namespace plenvora::python
