/*
 * Reads one member value of definition JSON at a JsonCursor: integers, strings, and strings parsed
 * as a time of day or a date and time. Each reader peeks at the first character and either returns
 * a syntax error at the end of input, reads the expected kind, or calls invalid_type. invalid_type
 * consumes the offending value so its own text can be named in the message. Integers are read in
 * full and only then checked against the member's range. Parsed strings hand their decoded view to
 * the parser before the cursor reads anything else.
 */
#include "definition/json_value_reader.h"

#include <limits>

#include "definition/datetime_text_reader.h"
#include "definition/json_found_value.h"

namespace plenvora {
namespace {

// Joins the parts as written, e.g. "invalid type: " + "null" + ", expected i32".
std::string with_expectation(std::string_view what, const std::string& found,
                             std::string_view expected) {
  std::string text(what);
  text.append(found).append(", expected ").append(expected);
  return text;
}

std::string found_number(const JsonNumber& number) {
  switch (number.form) {
    case JsonNumber::Form::kUnsigned:
      return found_integer(number.unsigned_value);
    case JsonNumber::Form::kNegative:
      return found_integer(number.negative_value);
    default:
      return found_float(number.float_value);
  }
}

// An integer member: any JSON integer is taken, then checked against the member's range.
template <class Int>
Status read_integer(JsonCursor& cursor, Int& out, std::string_view expected) {
  const int c = cursor.peek();
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingValue);
  // Only a minus sign or a digit can begin a number; anything else, such as a quote, goes to
  // invalid_type for the error text.
  if (c != '-' && (c < '0' || c > '9')) return invalid_type(cursor, expected);
  JsonNumber number;
  if (Status status = cursor.read_number(number); !status.ok()) return status;
  using Limits = std::numeric_limits<Int>;
  // A number read in float form is a wrong type for an integer member, not an out-of-range value.
  if (number.form == JsonNumber::Form::kFloat) {
    return cursor.error_here(with_expectation("invalid type: ", found_number(number), expected));
  }
  // For an unsigned Int the minimum is 0, so every negative number fails. For u8, 300 fails the
  // first test (300 > 255) and -1 fails the second, both reported as "invalid value".
  const bool fits = number.form == JsonNumber::Form::kUnsigned
                        ? number.unsigned_value <= static_cast<std::uint64_t>(Limits::max())
                        : number.negative_value >= static_cast<std::int64_t>(Limits::min());
  if (!fits) {
    return cursor.error_here(with_expectation("invalid value: ", found_number(number), expected));
  }
  // The range check above makes either cast exact.
  out = number.form == JsonNumber::Form::kUnsigned ? static_cast<Int>(number.unsigned_value)
                                                   : static_cast<Int>(number.negative_value);
  return {};
}

// A string member: the view holds the decoded text until the cursor reads the next string.
Status read_string_view(JsonCursor& cursor, std::string_view& out, std::string_view expected) {
  const int c = cursor.peek();
  if (c == JsonCursor::kEnd) return cursor.syntax_error(kEofWhileParsingValue);
  if (c != '"') return invalid_type(cursor, expected);
  return cursor.read_string(out);
}

// A string member whose text is parsed; the parser's message is positioned after the string.
template <class T>
Status read_parsed_string(JsonCursor& cursor, T& out, std::string_view expected,
                          Result<T> (*parse)(std::string_view)) {
  // The parser must run before the cursor reads another string, since that read would replace the
  // text behind this view.
  std::string_view text;
  if (Status status = read_string_view(cursor, text, expected); !status.ok()) return status;
  Result<T> parsed = parse(text);
  if (!parsed.ok()) return cursor.error_here(parsed.error().message);
  out = parsed.value();
  return {};
}

}  // namespace

Status read_i32_value(JsonCursor& cursor, std::int32_t& out) {
  return read_integer(cursor, out, kExpectI32);
}

Status read_u8_value(JsonCursor& cursor, std::uint8_t& out) {
  return read_integer(cursor, out, kExpectU8);
}

Status read_string_value(JsonCursor& cursor, std::string& out) {
  std::string_view text;
  if (Status status = read_string_view(cursor, text, kExpectString); !status.ok()) return status;
  // Copied because the view only lasts until the cursor's next string read.
  out.assign(text);
  return {};
}

Status read_time_of_day_value(JsonCursor& cursor, TimeOfDay& out) {
  return read_parsed_string(cursor, out, kExpectTimeOfDay, read_time_of_day_text);
}

Status read_date_time_value(JsonCursor& cursor, Instant& out) {
  return read_parsed_string(cursor, out, kExpectDateTime, read_date_time_text);
}

Error invalid_type(JsonCursor& cursor, std::string_view expected) {
  const int c = cursor.peek();
  std::string found;
  Status status;
  // A word is read as the literal its first letter names, so a misspelling such as "tru" returns
  // read_literal's error. null is named plainly, and booleans as boolean `true` or boolean
  // `false`.
  if (c == 'n' || c == 't' || c == 'f') {
    const std::string_view word = c == 'n' ? "null" : c == 't' ? "true" : "false";
    status = cursor.read_literal(word);
    found = c == 'n' ? std::string("null") : "boolean `" + std::string(word) + "`";
  } else if (c == '-' || (c >= '0' && c <= '9')) {
    JsonNumber number;
    status = cursor.read_number(number);
    if (status.ok()) found = found_number(number);
  } else if (c == '"') {
    std::string_view text;
    status = cursor.read_string(text);
    if (status.ok()) found = found_string(text);
  } else if (c == '[') {
    // Arrays and objects are left unread, so the error's position is at their opening bracket.
    found = "sequence";
  } else if (c == '{') {
    found = "map";
  } else {
    return cursor.syntax_error(kExpectedValue);
  }
  if (!status.ok()) return std::move(status).error();
  return cursor.error_here(with_expectation("invalid type: ", found, expected));
}

}  // namespace plenvora
