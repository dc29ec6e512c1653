#pragma once

#include "python/classes.h"
#include "python/entry.h"

namespace plenvora::python {
namespace detail {
template <class Record, class Field>
Record record_of(Field Record::*);
}  // namespace detail

// The body of a property that hands one field of the record, read under a shared borrow of
// `self`, to a conversion that makes the new Python object.
template <auto Field, auto Convert>
PyResult<Ref> field_getter(PyObject* self) {
  using Record = decltype(detail::record_of(Field));
  PLENVORA_TRY(const auto record, borrow<Record>(self));
  return Convert((*record).*Field);
}

// The read-only property table item of such a property.
template <auto Field, auto Convert>
PyGetSetDef field_property(const char* name) {
  return property<field_getter<Field, Convert>>(name);
}

}  // namespace plenvora::python
