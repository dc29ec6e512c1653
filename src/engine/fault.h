#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace plenvora {

// An internal fault that ordinary validation does not catch (date-time or duration arithmetic
// outside the supported range). It ends the call; the Python layer turns it into the module's
// fault exception.
class EngineFault : public std::runtime_error {
 public:
  EngineFault(const std::string& message, std::source_location where)
      : std::runtime_error(message), where_(where) {}

  const std::source_location& where() const { return where_; }

 private:
  std::source_location where_;
};

[[noreturn]] inline void throw_fault(const std::string& message,
                                     std::source_location where = std::source_location::current()) {
  throw EngineFault(message, where);
}

}  // namespace plenvora
