// The PlenvoraDefinition class: a definition record as read from JSON text or taken from a
// calendar. The record never changes; its values meet the calendar rules only in ToCalendar.
#include "definition/definition_conversion.h"
#include "definition/json_writer.h"
#include "python/definition_arguments.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// The class name given to each describe and to the ClassDef.
constexpr const char* kClass = "PlenvoraDefinition";
// Each text signature gives describe the name, flags and doc. ToCalendar lists only $self, so
// method() picks the no-arguments entry.
constexpr ParameterList kToCalendar = describe(kClass, "ToCalendar($self)\n--\n\n");
constexpr ParameterList kToJson = describe(kClass, "ToJson($self, indented=False)\n--\n\n");
// No $self, so FromJson is static and its body gets a null self.
constexpr ParameterList kFromJson = describe(kClass, "FromJson(json)\n--\n\n");

// The shared borrow is held while the calendar is built, so the record's values meet the calendar
// rules only here. A failure returns the error and makes no object.
PyResult<Ref> to_calendar(PyObject* self) {
  PLENVORA_TRY(const auto definition, borrow_definition(self));
  PLENVORA_TRY(PlenvoraCalendar calendar, build_calendar_from_definition(*definition));
  return create_calendar_object(std::move(calendar));
}

// The borrow is taken before `indented` is read, and it lasts until the text is made.
PyResult<Ref> to_json(PyObject* self, const Arguments& arguments) {
  PLENVORA_TRY(const auto definition, borrow_definition(self));
  PLENVORA_TRY(const bool indented, indented_argument(arguments));
  return text_to_python(write_definition_json(*definition, indented));
}

PyResult<Ref> from_json(PyObject*, const Arguments& arguments) {
  PLENVORA_TRY(Definition definition, definition_from_json_argument(arguments));
  return create_definition_object(std::move(definition));
}

// The empty item ends the table.
PyMethodDef definition_methods[] = {
    method<kToCalendar, to_calendar>(),
    method<kToJson, to_json>(),
    method<kFromJson, from_json>(),
    {},
};

PyGetSetDef definition_properties[] = {
    {},
};

// Instances come only from create_definition_object. allocate leaves the memory uncleared for that
// function to construct in.
PyType_Slot definition_slots[] = {
    {Py_tp_new, slot_function(&refusing_constructor)},
    {Py_tp_alloc, slot_function(&allocate<Definition>)},
    {Py_tp_dealloc, slot_function(&dealloc<Definition>)},
    {Py_tp_methods, definition_methods},
    {Py_tp_getset, definition_properties},
    {0, nullptr},
};

// The flags lack Py_TPFLAGS_BASETYPE, so the class cannot be subclassed. allocate and
// create_object_of_type rely on that.
PyType_Spec definition_spec = {
    /* .name */ "plenvora.PlenvoraDefinition",
    /* .basicsize */ static_cast<int>(sizeof(Instance<Definition>)),
    /* .itemsize */ 0,
    /* .flags */ Py_TPFLAGS_DEFAULT,
    /* .slots */ definition_slots,
};

// Pairs each method name with its snake_case spelling.
constexpr AliasPair definition_aliases[] = {
    {"ToCalendar", "to_calendar"},
    {"ToJson", "to_json"},
    {"FromJson", "from_json"},
};

}  // namespace

ClassDef definition_class{kClass, &definition_spec, {}, definition_aliases};

}  // namespace plenvora::python
