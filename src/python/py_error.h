#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/error.h"
#include "python/ref.h"

namespace plenvora::python {

class PyStatus;

// The error record of the Python layer: an engine error record (exception class and message),
// or an exception that the interpreter raised, taken over unchanged with its cause and traceback.
class PyError {
 public:
  PyError() = default;
  PyError(Error record) : record_(std::move(record)) {}

  // Takes over the interpreter's pending exception. When it is the module's fault exception
  // (raised by Python code that native code called), writes a notice with it to stderr and
  // continues the fault instead.
  static PyError fetch();

  // Sets aside the interpreter's pending exception, if any, as set_aside does.
  static PyStatus discard();

  // Whether a caller with another way forward may set this error aside: an error record or an
  // `Exception`. KeyboardInterrupt, SystemExit, GeneratorExit and every other exception that is
  // only a BaseException must continue.
  bool ordinary() const;

  // The argument error rule: an exact TypeError becomes a TypeError "argument 'name': " plus its
  // text, keeping the first error's cause; every other error passes unchanged.
  PyError with_argument_name(std::string_view name) &&;

  // Sets the interpreter's error state from the record.
  void raise() &&;

 private:
  Error record_{};
  Ref type_;  // set when taken over from the interpreter
  Ref value_;
  Ref traceback_;
};

// A value or the Python layer's error record; an engine error record converts implicitly.
template <class T>
class [[nodiscard]] PyResult : public Result<T, PyError> {
 public:
  using Result<T, PyError>::Result;
  PyResult(Error error) : Result<T, PyError>(PyError(std::move(error))) {}
};

// Success or the Python layer's error record.
class [[nodiscard]] PyStatus : public BasicStatus<PyError> {
 public:
  using BasicStatus<PyError>::BasicStatus;
  PyStatus(Error error) : BasicStatus<PyError>(PyError(std::move(error))) {}
};

inline Error type_error(std::string message) { return {ErrorKind::kTypeError, std::move(message)}; }

// For a caller that can do without what failed: success when the error is ordinary, otherwise
// the error, unchanged, for the caller to return. (The module's fault exception never gets this
// far: taking it over continues the fault.)
PyStatus set_aside(PyError error);

// The value, nothing when the error is ordinary, or the error that must continue.
template <class T>
PyResult<std::optional<T>> set_aside(PyResult<T> result) {
  if (result.ok()) return std::optional<T>(std::move(result).value());
  if (PyStatus status = set_aside(std::move(result).error()); !status.ok()) {
    return std::move(status).error();
  }
  return std::optional<T>();
}

// The same for a probe that may find nothing: its finding, or nothing when it failed ordinarily.
template <class T>
PyResult<std::optional<T>> set_aside(PyResult<std::optional<T>> result) {
  if (result.ok()) return std::move(result).value();
  if (PyStatus status = set_aside(std::move(result).error()); !status.ok()) {
    return std::move(status).error();
  }
  return std::optional<T>();
}

// A new reference from the interpreter, or its pending error when the call returned null.
PyResult<Ref> checked(PyObject* new_reference);

}  // namespace plenvora::python

#define PLENVORA_CONCAT_(a, b) a##b
#define PLENVORA_CONCAT(a, b) PLENVORA_CONCAT_(a, b)

// Evaluates a Result-returning expression; on error returns the error from the enclosing
// function, otherwise declares or assigns lhs from the value.
#define PLENVORA_TRY(lhs, expr) PLENVORA_TRY_(PLENVORA_CONCAT(try_result_, __LINE__), lhs, expr)
#define PLENVORA_TRY_(tmp, lhs, expr)                                          \
  auto tmp = (expr);                                                           \
  if (!tmp.ok()) return ::plenvora::python::PyError(std::move(tmp).error()); \
  lhs = std::move(tmp).value()

// Evaluates a Status-returning expression; on error returns the error from the enclosing function.
#define PLENVORA_CHECK(expr)                                                         \
  do {                                                                               \
    if (auto status_ = (expr); !status_.ok())                                        \
      return ::plenvora::python::PyError(std::move(status_).error());               \
  } while (false)
