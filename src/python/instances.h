#pragma once

#include <atomic>
#include <cstdint>
#include <new>
#include <utility>
#include <vector>

#include "engine/fault.h"
#include "python/class_def.h"
#include "python/conversions.h"

namespace plenvora::python {

// The class of a record type: each data class wraps its own record type. classes.h names them.
template <class Record>
ClassDef& class_of();

// The layout of an instance of a data class.
template <class Record>
struct Instance {
  PyObject_HEAD
  Record record;                          // owned outright
  std::atomic<std::int64_t> borrow_state;  // 0 free, n > 0 shared borrows, -1 exclusive
};

// The allocation slot: the memory of one instance, its reference count and type set. Unlike the
// generic allocation it leaves the memory uncleared, since the record and the borrow state are
// constructed in it right after (create_object_of_type).
template <class Record>
PyObject* allocate(PyTypeObject* type, Py_ssize_t) {
  void* memory = PyObject_Malloc(sizeof(Instance<Record>));
  if (memory == nullptr) return PyErr_NoMemory();
  return PyObject_Init(static_cast<PyObject*>(memory), type);
}

// The deallocation slot: frees the record, then the memory, then releases the instance's
// reference to its type. The memory came from PyObject_Malloc (allocate), so it goes back to
// PyObject_Free, the free slot that every data class inherits from object, called without
// looking it up.
template <class Record>
void dealloc(PyObject* self) {
  auto* instance = reinterpret_cast<Instance<Record>*>(self);
  instance->record.~Record();
  instance->borrow_state.~atomic();
  PyTypeObject* type = Py_TYPE(self);
  PyObject_Free(self);
  Py_DECREF(type);
}

// A new instance of the given type holding the record (new reference); on error the record is
// freed.
template <class Record>
PyResult<Ref> create_object_of_type(PyTypeObject* type, Record record) {
  // Every data class has allocate<Record> as its allocation slot, and no class can be
  // subclassed, so this is the type's own slot, called without looking it up.
  PyObject* self = allocate<Record>(type, 0);
  if (self == nullptr) return PyError::fetch();
  auto* instance = reinterpret_cast<Instance<Record>*>(self);
  new (&instance->record) Record(std::move(record));
  new (&instance->borrow_state) std::atomic<std::int64_t>(0);
  return Ref::steal(self);
}

// A new instance of the record's own class (new reference).
template <class Record>
PyResult<Ref> create_object(Record record) {
  PLENVORA_TRY(PyTypeObject * type, class_type(class_of<Record>()));
  return create_object_of_type(type, std::move(record));
}

// Whether the object is an instance of the record's class: the plain type test, which makes no
// error. Takes no borrow.
template <class Record>
PyResult<bool> is_instance_of(PyObject* object) {
  PLENVORA_TRY(PyTypeObject * type, class_type(class_of<Record>()));
  return PyObject_TypeCheck(object, type) != 0;
}

// The object itself when it is an instance of the record's class (borrowed), otherwise the
// wrong-type TypeError for the caller to raise. Takes no borrow.
template <class Record>
PyResult<PyObject*> cast_to(PyObject* object) {
  PLENVORA_TRY(const bool is_instance, is_instance_of<Record>(object));
  if (!is_instance) return wrong_type(object, class_of<Record>().name);
  return object;
}

// A shared borrow of an instance's record, released when the holder goes.
template <class Record>
class SharedBorrow {
 public:
  SharedBorrow(SharedBorrow&& other) noexcept = default;
  SharedBorrow& operator=(SharedBorrow&&) = delete;
  ~SharedBorrow() {
    if (object_) instance()->borrow_state.fetch_sub(1);
  }

  // Type test, then shared acquire.
  static PyResult<SharedBorrow> take(PyObject* object) {
    PLENVORA_TRY(object, cast_to<Record>(object));
    auto& state = reinterpret_cast<Instance<Record>*>(object)->borrow_state;
    std::int64_t seen = state.load();
    do {
      if (seen == -1) return runtime_error("Already mutably borrowed");
    } while (!state.compare_exchange_weak(seen, seen + 1));
    return SharedBorrow(object);
  }

  const Record& operator*() const { return instance()->record; }
  const Record* operator->() const { return &instance()->record; }
  PyObject* object() const { return object_.get(); }

 private:
  explicit SharedBorrow(PyObject* object) : object_(Ref::borrow(object)) {}
  Instance<Record>* instance() const { return reinterpret_cast<Instance<Record>*>(object_.get()); }

  Ref object_;
};

// The exclusive borrow of an instance's record, released when the holder goes.
template <class Record>
class ExclusiveBorrow {
 public:
  ExclusiveBorrow(ExclusiveBorrow&& other) noexcept = default;
  ExclusiveBorrow& operator=(ExclusiveBorrow&&) = delete;
  ~ExclusiveBorrow() {
    if (object_) instance()->borrow_state.store(0);
  }

  // Type test, then exclusive acquire.
  static PyResult<ExclusiveBorrow> take(PyObject* object) {
    PLENVORA_TRY(object, cast_to<Record>(object));
    std::int64_t free = 0;
    if (!reinterpret_cast<Instance<Record>*>(object)->borrow_state.compare_exchange_strong(free,
                                                                                           -1)) {
      return runtime_error("Already borrowed");
    }
    return ExclusiveBorrow(object);
  }

  Record& operator*() const { return instance()->record; }
  Record* operator->() const { return &instance()->record; }
  PyObject* object() const { return object_.get(); }
  // A new reference to the borrowed object, for members that answer with the instance itself.
  Ref self() const { return Ref::borrow(object_.get()); }

 private:
  explicit ExclusiveBorrow(PyObject* object) : object_(Ref::borrow(object)) {}
  Instance<Record>* instance() const { return reinterpret_cast<Instance<Record>*>(object_.get()); }

  Ref object_;
};

// A shared borrow of `self`.
template <class Record>
PyResult<SharedBorrow<Record>> borrow(PyObject* self) {
  return SharedBorrow<Record>::take(self);
}

// The exclusive borrow of `self`.
template <class Record>
PyResult<ExclusiveBorrow<Record>> borrow_exclusive(PyObject* self) {
  return ExclusiveBorrow<Record>::take(self);
}

// A shared borrow of an argument that must be an instance of the record's class; a wrong type
// gets the argument prefix, a borrow conflict passes unchanged.
template <class Record>
PyResult<SharedBorrow<Record>> borrow_argument(PyObject* object, const char* name) {
  PyResult<SharedBorrow<Record>> taken = SharedBorrow<Record>::take(object);
  if (taken.ok()) return taken;
  return std::move(taken).error().with_argument_name(name);
}

// A new list of new instances, one per record, in order (new reference). A list that cannot be
// created is a fault, after the interpreter's error is printed.
template <class Record>
PyResult<Ref> records_to_list(std::vector<Record> records) {
  Ref list = Ref::steal(PyList_New(static_cast<Py_ssize_t>(records.size())));
  if (!list) {
    PyErr_PrintEx(0);
    throw_fault("Python API call failed");
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    PLENVORA_TRY(Ref item, create_object(std::move(records[i])));
    PyList_SetItem(list.get(), static_cast<Py_ssize_t>(i), item.release());
  }
  return list;
}

}  // namespace plenvora::python
