#pragma once

#include <exception>
#include <new>
#include <source_location>
#include <utility>

#include "engine/fault.h"
#include "python/answer.h"
#include "python/parameters.h"
#include "python/py_error.h"

namespace plenvora::python {

// The module's fault exception class, derived directly from BaseException, created on first use
// and kept for the process (borrowed; null with the error set when it cannot be created).
PyObject* fault_class();
// The fault exception class if it exists yet, otherwise null (borrowed).
PyObject* created_fault_class();

// Writes the fault diagnostic (source location and message) to stderr and raises the fault
// exception.
void raise_fault(const char* message, const std::source_location& where);

// The entry guard: runs the body, catching everything it throws, and turns its outcome into
// what the interpreter expects: the new reference, or null with the error state set. Running out
// of memory is the interpreter's MemoryError; every other exception is a fault. Nothing unwinds
// into the interpreter: a fault while the outcome is handed over meets noexcept and ends the
// process with the runtime's diagnostic for an uncaught exception.
template <class Body>
PyObject* guard(Body&& body) noexcept {
  PyResult<Ref> outcome = PyError();
  try {
    outcome = std::forward<Body>(body)();
  } catch (const std::bad_alloc&) {
    return PyErr_NoMemory();
  } catch (const EngineFault& fault) {
    raise_fault(fault.what(), fault.where());
    return nullptr;
  } catch (const std::exception& fault) {
    raise_fault(fault.what(), std::source_location::current());
    return nullptr;
  } catch (...) {
    raise_fault("", std::source_location::current());
    return nullptr;
  }
  if (outcome.ok()) return std::move(outcome).value().release();
  std::move(outcome).error().raise();
  return nullptr;
}

// Entry stubs. A body returns PyResult<Ref>, or PyResult<Answer> when its answer is to be made
// after its borrows have ended (answer.h); it receives:
//   instance method, static method, module function with parameters: (PyObject* self, const
//     Arguments&)  -- self is null for a static method and the module for a module function;
//   member without parameters: (PyObject* self)  -- self is null for a static method;
//   constructor: (PyTypeObject* type, const Arguments&);
//   property getter and repr: (PyObject* self);
//   rich comparison: (PyObject* self, PyObject* other, int op).
template <const ParameterList& List, auto Body>
PyObject* arguments_entry(PyObject* self, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyResult<Ref> {
    PLENVORA_TRY(const Arguments arguments, parse(List, args, kwargs));
    return answer_object(Body(self, arguments));
  });
}

template <auto Body>
PyObject* no_arguments_entry(PyObject* self, PyObject*) {
  return guard([&] { return answer_object(Body(self)); });
}

template <const ParameterList& List, auto Body>
PyObject* constructor_entry(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return guard([&]() -> PyResult<Ref> {
    PLENVORA_TRY(const Arguments arguments, parse(List, args, kwargs));
    return Body(type, arguments);
  });
}

template <auto Body>
PyObject* getter_entry(PyObject* self, void*) {
  return guard([&] { return answer_object(Body(self)); });
}

template <auto Body>
PyObject* repr_entry(PyObject* self) {
  return guard([&] { return Body(self); });
}

template <auto Body>
PyObject* compare_entry(PyObject* self, PyObject* other, int op) {
  return guard([&] { return Body(self, other, op); });
}

// A method table item whose name, flags and doc come from the member's text signature.
template <const ParameterList& List, auto Body>
PyMethodDef method() {
  if constexpr (List.takes_arguments()) {
    return {List.name.data(),
            reinterpret_cast<PyCFunction>(
                reinterpret_cast<void (*)()>(&arguments_entry<List, Body>)),
            List.flags(), List.doc};
  } else {
    return {List.name.data(), &no_arguments_entry<Body>, List.flags(), List.doc};
  }
}

// A read-only property table item.
template <auto Body>
PyGetSetDef property(const char* name) {
  return {name, &getter_entry<Body>, nullptr, nullptr, nullptr};
}

// A type slot holding an entry function.
template <class Function>
void* slot_function(Function* function) {
  return reinterpret_cast<void*>(function);
}

// The constructor slot of a class without a constructor: always raises TypeError
// "cannot create 'plenvora.X' instances".
PyObject* refusing_constructor(PyTypeObject* type, PyObject* args, PyObject* kwargs);

}  // namespace plenvora::python
