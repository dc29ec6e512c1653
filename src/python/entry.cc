/*
 * Holds the module's fault exception class, created lazily, and the fault raise that the entry
 * guard calls for any native exception. It also holds the constructor slot for classes that refuse
 * direct creation.
 */
#include "python/entry.h"

#include <cstdio>
#include <cstdlib>

namespace plenvora::python {
namespace {

constexpr const char* kFaultDoc =
    "Raised when native code called from Python faults. Like SystemExit it derives from "
    "BaseException, not Exception, so that it usually propagates to the top of the program.";
constexpr const char* kGenericFault = "native code faulted";

// Owns the reference from PyErr_NewExceptionWithDoc for the life of the process. It stays null
// until the first successful fault_class call.
PyObject* fault_exception = nullptr;

}  // namespace

PyObject* fault_class() {
  // A failed creation leaves it null with the error set, so a later call tries again.
  if (fault_exception == nullptr) {
    fault_exception = PyErr_NewExceptionWithDoc("plenvora.PlenvoraFault", kFaultDoc,
                                                PyExc_BaseException, nullptr);
  }
  return fault_exception;
}

PyObject* created_fault_class() { return fault_exception; }

void raise_fault(const char* message, const std::source_location& where) {
  // The catch-all path in guard passes an empty message.
  if (*message == '\0') message = kGenericFault;
  PySys_FormatStderr("plenvora: fault at %s:%d (%s): %s\n", where.file_name(),
                     static_cast<int>(where.line()), where.function_name(), message);
  // The diagnostic is printed even when the class cannot be created; the creation error then stays
  // set instead.
  if (PyObject* fault = fault_class()) PyErr_SetString(fault, message);
}

// Builds its message from the type's attributes, such as 'plenvora.PlenvoraDefinition'. A failed
// attribute lookup returns that error instead.
PyObject* refusing_constructor(PyTypeObject* type, PyObject*, PyObject*) {
  return guard([&]() -> PyResult<Ref> {
    PyObject* object = reinterpret_cast<PyObject*>(type);
    PLENVORA_TRY(Ref module, checked(PyObject_GetAttrString(object, "__module__")));
    PLENVORA_TRY(Ref name, checked(PyObject_GetAttrString(object, "__qualname__")));
    PyErr_Format(PyExc_TypeError, "cannot create '%U.%U' instances", module.get(), name.get());
    // PyErr_Format only sets the error, so it is fetched into the record for guard to raise again.
    return PyError::fetch();
  });
}

}  // namespace plenvora::python
