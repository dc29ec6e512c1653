#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "definition/json_cursor.h"
#include "engine/error.h"
#include "engine/time_values.h"

namespace plenvora {

// The member value readers of definition JSON. Each reads one value at the cursor, after
// white space, and refuses a value of another JSON type or out of range with the member's
// expectation text.

inline constexpr std::string_view kExpectI32 = "i32";
inline constexpr std::string_view kExpectU8 = "u8";
inline constexpr std::string_view kExpectString = "a string";
inline constexpr std::string_view kExpectSequence = "a sequence";
inline constexpr std::string_view kExpectTimeOfDay = "a formatted time string";
inline constexpr std::string_view kExpectDateTime = "a formatted date and time string";

Status read_i32_value(JsonCursor& cursor, std::int32_t& out);
Status read_u8_value(JsonCursor& cursor, std::uint8_t& out);
Status read_string_value(JsonCursor& cursor, std::string& out);
Status read_time_of_day_value(JsonCursor& cursor, TimeOfDay& out);
Status read_date_time_value(JsonCursor& cursor, Instant& out);

// Reads the value at the cursor (which is not of the expected type) and returns the error
// "invalid type: {found}, expected {expected}". An array or object is named without being read.
// A value that is itself malformed gives its syntax error instead.
Error invalid_type(JsonCursor& cursor, std::string_view expected);

}  // namespace plenvora
