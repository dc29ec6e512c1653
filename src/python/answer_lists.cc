#include "python/answer_lists.h"

#include "engine/fault.h"

namespace plenvora::python {

Ref new_answer_list() {
  Ref list = Ref::steal(PyList_New(0));
  if (!list) {
    PyErr_PrintEx(0);
    throw_fault("Python API call failed");
  }
  return list;
}

}  // namespace plenvora::python
