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

// A value or the error record that explains why there is none. The Python layer uses the same
// shape with its own error record.
template <class T, class E = Error>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
  Result(E error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const E& error() const& { return std::get<1>(state_); }
  E&& error() && { return std::get<1>(std::move(state_)); }

 private:
  std::variant<T, E> state_;
};

// Success or an error record, for operations that produce no value.
template <class E = Error>
class [[nodiscard]] BasicStatus {
 public:
  BasicStatus() = default;
  BasicStatus(E error) : error_(std::move(error)), failed_(true) {}

  bool ok() const { return !failed_; }
  const E& error() const& { return error_; }
  E&& error() && { return std::move(error_); }

 private:
  E error_{};
  bool failed_ = false;
};

using Status = BasicStatus<>;

}  // namespace plenvora
