/*
 * Builds each Python class's type object from its PyType_Spec on first request and installs its
 * int constants as class attributes. The type is kept in the ClassDef, so later calls return it at
 * once. Any failure becomes a RuntimeError that names the class and has the pending error as its
 * cause.
 */
#include "python/class_def.h"

#include <string>

namespace plenvora::python {
namespace {

// A RuntimeError "An error occurred while initializing class X" whose cause is the pending
// error.
PyError initialisation_error(const ClassDef& def) {
  PyObject* type;
  PyObject* cause;
  PyObject* traceback;
  // Fetch and normalise the pending error so that `cause` is an exception instance that can be
  // attached with PyException_SetCause.
  PyErr_Fetch(&type, &cause, &traceback);
  PyErr_NormalizeException(&type, &cause, &traceback);
  if (traceback != nullptr) PyException_SetTraceback(cause, traceback);
  Py_XDECREF(type);
  Py_XDECREF(traceback);
  const std::string message = std::string("An error occurred while initializing class ") + def.name;
  Ref error = Ref::steal(PyObject_CallFunction(PyExc_RuntimeError, "s", message.c_str()));
  // If the RuntimeError itself cannot be made, that failure is returned and the original cause is
  // dropped.
  if (!error) {
    Py_XDECREF(cause);
    return PyError::fetch();
  }
  if (cause != nullptr) PyException_SetCause(error.get(), cause);
  PyErr_SetObject(PyExc_RuntimeError, error.get());
  return PyError::fetch();
}

}  // namespace

PyResult<PyTypeObject*> class_type(ClassDef& def) {
  if (def.type == nullptr) {
    def.type = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(def.spec));
    if (def.type == nullptr) return initialisation_error(def);
  }
  // constants_set counts the constants already installed, so a call after a failure resumes at the
  // failed constant instead of setting the earlier ones again.
  for (; def.constants_set < def.constants.size(); ++def.constants_set) {
    const Constant& constant = def.constants[def.constants_set];
    Ref value = Ref::steal(PyLong_FromLong(constant.value));
    if (!value ||
        PyObject_SetAttrString(reinterpret_cast<PyObject*>(def.type), constant.name, value.get()) < 0) {
      return initialisation_error(def);
    }
  }
  return def.type;
}

}  // namespace plenvora::python
