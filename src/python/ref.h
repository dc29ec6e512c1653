#pragma once

#include <utility>

#include "python/python.h"

namespace plenvora::python {

// An owned reference to a Python object (or to nothing). A raw PyObject* elsewhere in the module
// is a borrowed reference.
class Ref {
 public:
  Ref() = default;
  Ref(Ref&& other) noexcept : object_(other.release()) {}
  Ref& operator=(Ref&& other) noexcept {
    Ref old(std::move(*this));
    object_ = other.release();
    return *this;
  }
  ~Ref() { Py_XDECREF(object_); }

  // Takes over a new reference; null stays null.
  static Ref steal(PyObject* object) noexcept { return Ref(object); }
  // Adds a reference to a borrowed object; null stays null.
  static Ref borrow(PyObject* object) noexcept {
    Py_XINCREF(object);
    return Ref(object);
  }

  PyObject* get() const noexcept { return object_; }
  explicit operator bool() const noexcept { return object_ != nullptr; }
  // Gives up ownership: the caller receives the new reference.
  PyObject* release() noexcept { return std::exchange(object_, nullptr); }

 private:
  explicit Ref(PyObject* object) : object_(object) {}

  PyObject* object_ = nullptr;
};

}  // namespace plenvora::python
