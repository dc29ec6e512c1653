#include "python/answer_lists.h"

#include <utility>

#include "engine/fault.h"

namespace plenvora::python {

AnswerList::AnswerList(std::size_t expected)
    : list_(Ref::steal(PyList_New(static_cast<Py_ssize_t>(expected)))),
      size_(static_cast<Py_ssize_t>(expected)) {
  if (!list_) {
    PyErr_PrintEx(0);
    throw_fault("Python API call failed");
  }
  // Every place holds an object from the start, so that the list is whole whenever Python code
  // runs while it is being filled.
  for (Py_ssize_t i = 0; i < size_; ++i) {
    PyList_SetItem(list_.get(), i, Ref::borrow(Py_None).release());
  }
}

PyStatus AnswerList::add(Ref item) {
  if (filled_ < size_) {
    if (PyList_SetItem(list_.get(), filled_++, item.release()) < 0) return PyError::fetch();
    return {};
  }
  if (PyList_Append(list_.get(), item.get()) < 0) return PyError::fetch();
  ++filled_;
  ++size_;
  return {};
}

PyResult<Ref> AnswerList::finish() && {
  if (filled_ < size_ && PyList_SetSlice(list_.get(), filled_, size_, nullptr) < 0) {
    return PyError::fetch();
  }
  return std::move(list_);
}

}  // namespace plenvora::python
