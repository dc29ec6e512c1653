#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace plenvora {

// The Python exception class that an error record stands for.
enum class ErrorKind : std::uint8_t { kValueError, kRuntimeError, kOverflowError, kTypeError };

// What a fallible operation returns instead of a value: the exception class and its message.
struct Error {
  ErrorKind kind;
  std::string message;
};

inline Error value_error(std::string message) { return {ErrorKind::kValueError, std::move(message)}; }
inline Error runtime_error(std::string message) {
  return {ErrorKind::kRuntimeError, std::move(message)};
}
inline Error overflow_error(std::string message) {
  return {ErrorKind::kOverflowError, std::move(message)};
}

// A value or the error record that explains why there is none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const Error& error() const& { return std::get<1>(state_); }
  Error&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, Error> state_;
};

// Success or an error record, for operations that produce no value.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  const Error& error() const& { return error_; }
  Error&& error() && { return std::move(error_); }

 private:
  Error error_{};
  bool failed_ = false;
};

}  // namespace plenvora
