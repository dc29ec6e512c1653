/*
 * Moves exceptions between the interpreter and PyError values. fetch takes over the pending
 * exception with its traceback; when that exception is the module's fault class, it prints it and
 * continues as a fault through throw_fault instead of returning. with_argument_name rewrites only
 * exact TypeErrors. raise either restores a taken-over exception or creates one from the engine
 * record's kind and message.
 */
#include "python/py_error.h"

#include "engine/fault.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// A kind outside these cases falls through to SystemError.
PyObject* exception_class(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::kValueError:
      return PyExc_ValueError;
    case ErrorKind::kRuntimeError:
      return PyExc_RuntimeError;
    case ErrorKind::kOverflowError:
      return PyExc_OverflowError;
    case ErrorKind::kTypeError:
      return PyExc_TypeError;
  }
  return PyExc_SystemError;
}

// str(exception), or an empty text when even that fails.
std::string message_of(PyObject* exception) {
  // Failures of str() or of encoding are cleared, so a failed message_of leaves no exception
  // pending.
  Ref text = Ref::steal(PyObject_Str(exception));
  Ref bytes = Ref::steal(text ? PyUnicode_AsUTF8String(text.get()) : nullptr);
  if (!bytes) {
    PyErr_Clear();
    return {};
  }
  return PyBytes_AsString(bytes.get());
}

}  // namespace

PyError PyError::fetch() {
  PyObject* type;
  PyObject* value;
  PyObject* traceback;
  PyErr_Fetch(&type, &value, &traceback);
  // Reaching fetch with nothing pending is a fault, not an error value.
  if (type == nullptr) throw_fault("a Python API call failed without setting an exception");
  // Normalising makes value an exception instance, so that the traceback can be attached to it and
  // survives with the instance.
  PyErr_NormalizeException(&type, &value, &traceback);
  if (traceback != nullptr) PyException_SetTraceback(value, traceback);
  PyError error;
  error.type_ = Ref::steal(type);
  error.value_ = Ref::steal(value);
  error.traceback_ = Ref::steal(traceback);
  // A null fault class skips the check, and the exception is returned like any other.
  PyObject* fault = created_fault_class();
  if (fault != nullptr && PyErr_GivenExceptionMatches(type, fault)) {
    const std::string message = message_of(value);
    PySys_WriteStderr("plenvora: Python code called from native code raised a fault:\n");
    // The exception is restored only so that PyErr_PrintEx can print it, which also clears it,
    // before the fault carries its message onward.
    std::move(error).raise();
    PyErr_PrintEx(0);
    throw_fault(message);
  }
  return error;
}

PyStatus PyError::discard() {
  if (!PyErr_Occurred()) return {};
  return set_aside(fetch());
}

bool PyError::ordinary() const {
  // An engine record, which has no type_, always counts as ordinary.
  return !type_ || PyErr_GivenExceptionMatches(type_.get(), PyExc_Exception);
}

PyError PyError::with_argument_name(std::string_view name) && {
  const std::string prefix = "argument '" + std::string(name) + "': ";
  if (!type_) {
    // For a record, only the TypeError kind gets the prefix.
    if (record_.kind == ErrorKind::kTypeError) record_.message = prefix + record_.message;
    return std::move(*this);
  }
  // The type is compared by identity, so TypeError subclasses pass unchanged.
  if (type_.get() != PyExc_TypeError) return std::move(*this);
  // %S uses str(value): "expected int" becomes "argument 'x': expected int".
  Ref text = Ref::steal(PyUnicode_FromFormat("%s%S", prefix.c_str(), value_.get()));
  Ref renamed = Ref::steal(
      text ? PyObject_CallFunctionObjArgs(PyExc_TypeError, text.get(), nullptr) : nullptr);
  // If building the new exception fails, the error of that failure is returned instead.
  if (!renamed) return fetch();
  // GetCause returns a new reference, and SetCause takes it over.
  if (PyObject* cause = PyException_GetCause(value_.get())) {
    PyException_SetCause(renamed.get(), cause);
  }
  PyError error;
  // Only the type and the renamed value are kept; the old traceback is not carried over.
  error.type_ = Ref::borrow(PyExc_TypeError);
  error.value_ = std::move(renamed);
  return error;
}

void PyError::raise() && {
  if (type_) {
    PyErr_Restore(type_.release(), value_.release(), traceback_.release());
  } else {
    PyErr_SetString(exception_class(record_.kind), record_.message.c_str());
  }
}

PyStatus set_aside(PyError error) {
  if (error.ordinary()) return {};
  return error;
}

PyResult<Ref> checked(PyObject* new_reference) {
  if (new_reference == nullptr) return PyError::fetch();
  return Ref::steal(new_reference);
}

}  // namespace plenvora::python
