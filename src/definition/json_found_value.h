#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plenvora {

// How error texts name a JSON value that a reader found where it expected something else.

// integer `42`, integer `-1`.
std::string found_integer(std::uint64_t value);
std::string found_integer(std::int64_t value);

// floating point `1.0`: the shortest text that reads back to the same double, plain when the
// first digit's decimal exponent lies in [-5, 15] (with at least one digit after the point),
// otherwise scientific with a signed exponent (1e+16, 1.5e-7).
std::string found_float(double value);

// string "...": quotation marks and backslashes escaped, \t \r \n \0 for those characters and
// \u{h} for the other non-printing ones.
std::string found_string(std::string_view text);

}  // namespace plenvora
