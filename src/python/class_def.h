#pragma once

#include <cstddef>
#include <span>

#include "python/py_error.h"

namespace plenvora::python {

// A class attribute of a constant class: a plain int.
struct Constant {
  const char* name;
  long value;
};

// A member and its second name, installed by the alias pass.
struct AliasPair {
  const char* name;
  const char* alias;
};

// One Python class: what its type object is made from, and the type object once made.
struct ClassDef {
  const char* name;  // the class name, also its __qualname__
  PyType_Spec* spec;
  std::span<const Constant> constants;  // in member-table order
  std::span<const AliasPair> aliases;   // in member-table order
  PyTypeObject* type = nullptr;         // created on first use, kept for the process
  std::size_t constants_set = 0;
};

// The class's type object (borrowed), created on first use; an error is a RuntimeError
// "An error occurred while initializing class X" with the error as its cause.
PyResult<PyTypeObject*> class_type(ClassDef& def);

}  // namespace plenvora::python
