#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "python/py_error.h"

namespace plenvora::python {

inline constexpr std::size_t kMaxParameters = 6;
inline constexpr std::size_t kMaxNameLength = 32;

using Name = std::array<char, kMaxNameLength>;  // NUL-terminated

// The parameter description of a member or module function, read at compile time from its text
// signature, so that the parser, the doc and __text_signature__ come from one source.
// The signature has the interpreter's form: "Name($self, a, b=None)\n--\n\n"; "$self" marks an
// instance method, "*args" a variadic member, "=default" an optional parameter. A member whose
// name is its class's name is the constructor.
struct ParameterList {
  const char* doc;  // the text signature, used as the method doc or class doc
  Name owner{};     // class name; empty for a module function
  Name name{};      // member name as the method table lists it
  Name function{};  // name in messages: "__new__" for a constructor
  std::array<Name, kMaxParameters> parameters{};
  std::size_t count = 0;     // named parameters
  std::size_t required = 0;  // the first `required` parameters have no default
  bool variadic = false;     // surplus positional arguments form a tuple
  bool has_self = false;

  constexpr bool is_constructor() const { return name == owner && owner[0] != '\0'; }
  constexpr bool takes_arguments() const { return count > 0 || variadic; }
  // The method flags that the signature implies.
  constexpr int flags() const {
    const int shape = takes_arguments() ? METH_VARARGS | METH_KEYWORDS : METH_NOARGS;
    return has_self || owner[0] == '\0' ? shape : shape | METH_STATIC;
  }
};

namespace detail {
consteval Name to_name(std::string_view text) {
  if (text.empty() || text.size() >= kMaxNameLength) throw "bad name in text signature";
  Name name{};
  for (std::size_t i = 0; i < text.size(); ++i) name[i] = text[i];
  return name;
}
}  // namespace detail

// Reads a text signature; a malformed one fails the compilation.
consteval ParameterList describe(std::string_view owner, const char* doc) {
  const std::string_view text(doc);
  constexpr std::string_view kMarker = ")\n--\n\n";
  const std::size_t open = text.find('(');
  if (open == std::string_view::npos || !text.ends_with(kMarker)) throw "bad text signature";
  ParameterList list{doc};
  if (!owner.empty()) list.owner = detail::to_name(owner);
  list.name = detail::to_name(text.substr(0, open));
  list.function = list.is_constructor() ? detail::to_name("__new__") : list.name;
  std::string_view rest = text.substr(open + 1, text.size() - open - 1 - kMarker.size());
  while (!rest.empty()) {
    const std::size_t comma = rest.find(", ");
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    if (item == "$self") {
      if (list.has_self || list.count > 0) throw "misplaced $self";
      list.has_self = true;
    } else if (item.starts_with('*')) {
      if (list.count > 0 || !rest.empty()) throw "a variadic member has no named parameters";
      list.variadic = true;
    } else {
      const std::size_t equals = item.find('=');
      if (equals == std::string_view::npos) {
        if (list.required != list.count) throw "a required parameter after an optional one";
        ++list.required;
      }
      if (list.count == kMaxParameters) throw "too many parameters";
      list.parameters[list.count++] = detail::to_name(item.substr(0, equals));
    }
  }
  return list;
}

// The slots that parsing fills: one borrowed object (or null) per named parameter, and the
// argument tuple of a variadic member.
class Arguments {
 public:
  explicit Arguments(const ParameterList& list) : list_(&list) {}

  // The argument in slot i, or null when it was not given.
  PyObject* operator[](std::size_t i) const { return slots_[i]; }
  bool given(std::size_t i) const { return slots_[i] != nullptr; }
  // For parameters whose default is None: None counts as absent.
  bool given_not_none(std::size_t i) const { return given(i) && slots_[i] != Py_None; }
  // The positional arguments of a variadic member (borrowed tuple).
  PyObject* rest() const { return rest_; }
  const char* name(std::size_t i) const { return list_->parameters[i].data(); }

  // Converts slot i with `convert` under the argument error rule with the parameter's name.
  template <class Convert>
  auto convert(std::size_t i, Convert convert) const -> decltype(convert(nullptr)) {
    auto result = convert(slots_[i]);
    if (result.ok()) return result;
    return std::move(result).error().with_argument_name(name(i));
  }

 private:
  friend PyResult<Arguments> parse(const ParameterList&, PyObject*, PyObject*);

  const ParameterList* list_;
  std::array<PyObject*, kMaxParameters> slots_{};
  PyObject* rest_ = nullptr;
};

// The name used in messages: "Class.function()" or "function()".
std::string full_name(const ParameterList& list);

// Fills the slots from the argument tuple and keyword dict (or null), or gives the TypeError of
// the first problem.
PyResult<Arguments> parse(const ParameterList& list, PyObject* args, PyObject* kwargs);

}  // namespace plenvora::python
