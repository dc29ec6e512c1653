/*
 * Builds the plenvora extension module once per process: initialise creates the module object,
 * fills it through populate_module and stores it in module_cell under a mutex. populate_module
 * adds __version__, then each class in kRegistrationOrder, then each duration function, all
 * through add_attribute, so each name also joins __all__ in that order. install_aliases runs only
 * after all of these, because it looks each class up on the module by name. Any failing step
 * returns its PyError through the PLENVORA_CHECK and PLENVORA_TRY macros, and the module is then
 * never stored in module_cell. After a successful initialisation, a later call in the same process
 * fails with ImportError.
 */
#include <mutex>

#include "python/classes.h"
#include "python/duration_functions.h"
#include "python/entry.h"

namespace plenvora::python {
namespace {

// Published on the module as __version__ by add_version, as the first name in __all__.
constexpr const char* kVersion = "0.1.6";

// m_size 0 gives the module no per-module state, and m_methods stays null because add_function
// adds the functions instead, so that their names also join __all__.
PyModuleDef module_definition = {
    /* .m_base */ PyModuleDef_HEAD_INIT,
    /* .m_name */ "plenvora",
    /* .m_doc */ "",
    /* .m_size */ 0,
    /* .m_methods */ nullptr,
    /* .m_slots */ nullptr,
    /* .m_traverse */ nullptr,
    /* .m_clear */ nullptr,
    /* .m_free */ nullptr,
};

// The module cell: the module object after the first successful initialisation.
PyObject* module_cell = nullptr;
// Held while the module is created and filled, so that two threads cannot both build it;
// initialise acquires it.
std::mutex module_cell_lock;

// Classes are created and added in this order, which is also their order in __all__ after
// __version__.
ClassDef* const kRegistrationOrder[] = {
    &day_of_week_class,       &entry_kind_class,        &window_kind_class,
    &time_window_class,       &weekly_rule_class,       &capacity_window_class,
    &entry_class,             &calendar_class,          &definition_class,
    &point_query_class,       &range_query_class,       &timeline_class,
    &timeline_batch_class,    &instant_analysis_class,  &timeline_analysis_class,
    &state_window_class,      &window_match_class,      &working_time_trace_class,
    &working_time_trace_step_class,
};

// Each class here is looked up on the module by its def->name, so every entry must also be in
// kRegistrationOrder, or install_class_aliases fails with the AttributeError of the lookup.
ClassDef* const kAliasPassOrder[] = {
    &time_window_class,       &weekly_rule_class,       &capacity_window_class,
    &day_of_week_class,       &entry_kind_class,        &window_kind_class,
    &entry_class,             &calendar_class,          &state_window_class,
    &window_match_class,      &instant_analysis_class,  &timeline_analysis_class,
    &working_time_trace_step_class, &working_time_trace_class, &point_query_class,
    &range_query_class,       &timeline_class,          &timeline_batch_class,
    &definition_class,
};

// Use only right after an API call signalled failure, because PyError::fetch treats a call with no
// pending exception as a fault.
PyStatus failed() { return PyError::fetch(); }

// Appends the name to __all__ (made on the first addition), then sets the attribute.
PyStatus add_attribute(PyObject* module, PyObject* name, PyObject* value) {
  // A null result with AttributeError only means __all__ does not exist yet; any other exception
  // is passed on.
  Ref all = Ref::steal(PyObject_GetAttrString(module, "__all__"));
  if (!all) {
    if (!PyErr_ExceptionMatches(PyExc_AttributeError)) return failed();
    PyErr_Clear();
    all = Ref::steal(PyList_New(0));
    if (!all || PyObject_SetAttrString(module, "__all__", all.get()) < 0) return failed();
  }
  // A name added twice is appended to __all__ twice, and its attribute takes the later value.
  if (PyList_Append(all.get(), name) < 0 || PyObject_SetAttr(module, name, value) < 0) {
    return failed();
  }
  return {};
}

PyStatus add_version(PyObject* module) {
  Ref name = Ref::steal(PyUnicode_FromString("__version__"));
  Ref version = Ref::steal(PyUnicode_FromString(kVersion));
  if (!name || !version) return failed();
  return add_attribute(module, name.get(), version.get());
}

PyStatus register_class(PyObject* module, ClassDef& def) {
  PLENVORA_TRY(PyTypeObject * type, class_type(def));
  Ref name = Ref::steal(PyUnicode_FromString(def.name));
  if (!name) return failed();
  return add_attribute(module, name.get(), reinterpret_cast<PyObject*>(type));
}

PyStatus add_function(PyObject* module, PyMethodDef& item) {
  Ref module_name = Ref::steal(PyModule_GetNameObject(module));
  if (!module_name) return failed();
  // The module is bound as the function's self, and the module's name becomes its __module__.
  Ref function = Ref::steal(PyCFunction_NewEx(&item, module, module_name.get()));
  if (!function) return failed();
  // The name is read back from the function object, so __all__ holds the same str that the
  // function reports.
  Ref name = Ref::steal(PyObject_GetAttrString(function.get(), "__name__"));
  if (!name) return failed();
  if (!PyUnicode_Check(name.get())) return type_error("function name must be a str");
  return add_attribute(module, name.get(), function.get());
}

PyStatus install_class_aliases(PyObject* module, const char* class_name,
                               std::span<const AliasPair> pairs) {
  Ref owner = Ref::steal(PyObject_GetAttrString(module, class_name));
  if (!owner) return failed();
  for (const AliasPair& pair : pairs) {
    // The alias becomes a second attribute holding the same member object; a pair whose member is
    // missing stops the pass.
    Ref member = Ref::steal(PyObject_GetAttrString(owner.get(), pair.name));
    if (!member || PyObject_SetAttrString(owner.get(), pair.alias, member.get()) < 0) {
      return failed();
    }
  }
  return {};
}

PyStatus install_aliases(PyObject* module) {
  for (ClassDef* def : kAliasPassOrder) {
    PLENVORA_CHECK(install_class_aliases(module, def->name, def->aliases));
  }
  return {};
}

PyStatus populate_module(PyObject* module) {
  PLENVORA_CHECK(add_version(module));
  for (ClassDef* def : kRegistrationOrder) PLENVORA_CHECK(register_class(module, *def));
  for (PyMethodDef& item : duration_functions()) PLENVORA_CHECK(add_function(module, item));
  return install_aliases(module);
}

PyResult<Ref> initialise() {
  // Checked before locking, so a call after a successful initialisation fails at once without
  // touching the mutex.
  if (module_cell != nullptr) {
    PyErr_SetString(PyExc_ImportError,
                    "plenvora can be initialised only once per interpreter process");
    return PyError::fetch();
  }
  // A plain lock() here could block forever while holding the interpreter lock, which the
  // initialising thread needs to finish.
  std::unique_lock lock(module_cell_lock, std::try_to_lock);
  if (!lock.owns_lock()) {
    // Another thread is initialising: wait for it without holding the interpreter lock.
    Py_BEGIN_ALLOW_THREADS lock.lock();
    Py_END_ALLOW_THREADS
  }
  // A thread that waited finds the module already made and returns it instead of building a second
  // one.
  if (module_cell == nullptr) {
    PLENVORA_TRY(Ref module, checked(PyModule_Create(&module_definition)));
    PLENVORA_CHECK(populate_module(module.get()));
    // The reference from PyModule_Create passes to module_cell, which keeps it for the rest of the
    // process.
    module_cell = module.release();
  }
  return Ref::borrow(module_cell);
}

}  // namespace
}  // namespace plenvora::python

PyMODINIT_FUNC PyInit_plenvora() { return plenvora::python::guard(plenvora::python::initialise); }
