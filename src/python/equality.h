#pragma once

#include <string>

#include "python/classes.h"

namespace plenvora::python {

// The rich comparison of the classes that compare for equality only. An operand of another type,
// or one that cannot be borrowed (a borrow conflict), answers NotImplemented, so that the
// interpreter falls back to its own rules, unless the borrow raised an exception that is no
// `Exception`, which continues; == and != compare the records; an ordering between two instances
// raises ValueError "<class> only supports equality comparison.".
template <class Record>
PyResult<Ref> compare_for_equality(PyObject* self, PyObject* other, int op) {
  PLENVORA_TRY(const bool comparable, is_instance_of<Record>(other));
  if (!comparable) return Ref::borrow(Py_NotImplemented);
  PLENVORA_TRY(const auto mine, set_aside(borrow<Record>(self)));
  if (!mine) return Ref::borrow(Py_NotImplemented);
  PLENVORA_TRY(const auto theirs, set_aside(borrow<Record>(other)));
  if (!theirs) return Ref::borrow(Py_NotImplemented);
  const bool equal = **mine == **theirs;
  if (op == Py_EQ) return bool_to_python(equal);
  if (op == Py_NE) return bool_to_python(!equal);
  return value_error(std::string(class_of<Record>().name) + " only supports equality comparison.");
}

}  // namespace plenvora::python
