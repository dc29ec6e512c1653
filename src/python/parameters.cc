/*
 * Parses Python call arguments against a ParameterList and builds the TypeError texts in the
 * interpreter's own wording. parse first stores the positional tuple, then places each keyword
 * into its slot, then reports any required parameter still empty. Every message starts with
 * full_name, for example "Calendar.Between()". The slots hold borrowed pointers into args and
 * kwargs, so they are valid only while the caller keeps those alive.
 */
#include "python/parameters.h"

#include <string>
#include <vector>

namespace plenvora::python {
namespace {

// Only a count of exactly 1 takes the singular, so 0 reads "were given".
std::string plural(Py_ssize_t count, const char* one, const char* many) {
  return count == 1 ? one : many;
}

PyError too_many_positional(const ParameterList& list, Py_ssize_t given) {
  std::string text = full_name(list) + " takes ";
  // With required 1, count 3 and 4 given, the text is "f() takes from 1 to 3 positional arguments
  // but 4 were given".
  if (list.required == list.count) {
    text += std::to_string(list.count);
  } else {
    text += "from " + std::to_string(list.required) + " to " + std::to_string(list.count);
  }
  text += " positional arguments but " + std::to_string(given) + " " +
          plural(given, "was", "were") + " given";
  return type_error(std::move(text));
}

PyError unexpected_keyword(const ParameterList& list, PyObject* key) {
  // %U inserts the key as a str object, which it is as a keyword name.
  PyErr_Format(PyExc_TypeError, "%s got an unexpected keyword argument '%U'",
               full_name(list).c_str(), key);
  return PyError::fetch();
}

PyError multiple_values(const ParameterList& list, std::size_t i) {
  return type_error(full_name(list) + " got multiple values for argument '" +
                    list.parameters[i].data() + "'");
}

// "'a'", "'a' and 'b'", "'a', 'b', and 'c'".
std::string quoted_list(const std::vector<const char*>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // For three names, i=1 adds ", " and i=2 adds ", and "; two names are joined by " and " alone.
    if (i > 0) text += names.size() == 2 ? " and " : (i + 1 == names.size() ? ", and " : ", ");
    text += std::string("'") + names[i] + "'";
  }
  return text;
}

PyError missing(const ParameterList& list, const std::vector<const char*>& names) {
  return type_error(full_name(list) + " missing " + std::to_string(names.size()) +
                    " required positional " + plural(names.size(), "argument", "arguments") +
                    ": " + quoted_list(names));
}

// The index of the parameter that the keyword names, or count when none does.
std::size_t find_parameter(const ParameterList& list, PyObject* key) {
  std::size_t i = 0;
  // A linear scan over at most kMaxParameters names; the loop ends at count when no name matches.
  while (i < list.count && PyUnicode_CompareWithASCIIString(key, list.parameters[i].data()) != 0) {
    ++i;
  }
  return i;
}

}  // namespace

std::string full_name(const ParameterList& list) {
  // An empty owner marks a module function, which yields "function()".
  std::string text = list.owner[0] == '\0' ? "" : std::string(list.owner.data()) + ".";
  return text + list.function.data() + "()";
}

PyResult<Arguments> parse(const ParameterList& list, PyObject* args, PyObject* kwargs) {
  Arguments arguments(list);
  const Py_ssize_t given = PyTuple_Size(args);
  if (list.variadic) {
    // A variadic list has no named parameters, so the whole tuple is kept and no slot is filled or
    // counted.
    arguments.rest_ = args;
  } else {
    // Checked before the copy, so that writing into slots_ stays within count.
    if (static_cast<std::size_t>(given) > list.count) return too_many_positional(list, given);
    for (Py_ssize_t i = 0; i < given; ++i) arguments.slots_[i] = PyTuple_GetItem(args, i);
  }
  if (kwargs != nullptr) {
    Py_ssize_t position = 0;
    PyObject* key;
    PyObject* value;
    while (PyDict_Next(kwargs, &position, &key, &value)) {
      const std::size_t i = find_parameter(list, key);
      if (i == list.count) return unexpected_keyword(list, key);
      // A slot that is already filled can only come from a positional argument, because dict keys
      // are unique.
      if (arguments.slots_[i] != nullptr) return multiple_values(list, i);
      arguments.slots_[i] = value;
    }
  }
  // When enough positionals were given, the check is skipped; otherwise keywords may still have
  // filled the gap. With required 2, one positional and no keywords, the text is "missing 1
  // required positional argument: 'b'".
  if (static_cast<std::size_t>(given) < list.required) {
    std::vector<const char*> names;
    for (std::size_t i = 0; i < list.required; ++i) {
      if (arguments.slots_[i] == nullptr) names.push_back(list.parameters[i].data());
    }
    if (!names.empty()) return missing(list, names);
  }
  return arguments;
}

}  // namespace plenvora::python
