#include "python/answer_lists.h"

#include <utility>

#include "engine/fault.h"

namespace plenvora::python {

AnswerList::AnswerList(std::size_t expected)
    : list_(Ref::steal(PyList_New(static_cast<Py_ssize_t>(expected)))) {
  if (!list_) {
    PyErr_PrintEx(0);
    throw_fault("Python API call failed");
  }
  // Every place holds an object from the start, so that the list is whole whenever Python code
  // runs while it is being filled.
  for (Py_ssize_t i = 0; i < static_cast<Py_ssize_t>(expected); ++i) {
    PyList_SetItem(list_.get(), i, Ref::borrow(Py_None).release());
  }
}

PyStatus AnswerList::add(Ref item) {
  if (filled_ < PyList_Size(list_.get())) {
    PyList_SetItem(list_.get(), filled_++, item.release());
    return {};
  }
  if (PyList_Append(list_.get(), item.get()) < 0) return PyError::fetch();
  ++filled_;
  return {};
}

PyResult<Ref> AnswerList::finish() && {
  const Py_ssize_t size = PyList_Size(list_.get());
  if (filled_ < size && PyList_SetSlice(list_.get(), filled_, size, nullptr) < 0) {
    return PyError::fetch();
  }
  return std::move(list_);
}

}  // namespace plenvora::python
