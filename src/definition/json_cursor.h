#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/error.h"

namespace plenvora {

// The syntax messages of definition JSON reading.
inline constexpr std::string_view kEofWhileParsingValue = "EOF while parsing a value";
inline constexpr std::string_view kEofWhileParsingList = "EOF while parsing a list";
inline constexpr std::string_view kEofWhileParsingObject = "EOF while parsing an object";
inline constexpr std::string_view kEofWhileParsingString = "EOF while parsing a string";
inline constexpr std::string_view kExpectedColon = "expected `:`";
inline constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
inline constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
inline constexpr std::string_view kExpectedIdent = "expected ident";
inline constexpr std::string_view kExpectedValue = "expected value";
inline constexpr std::string_view kInvalidEscape = "invalid escape";
inline constexpr std::string_view kInvalidNumber = "invalid number";
inline constexpr std::string_view kNumberOutOfRange = "number out of range";
inline constexpr std::string_view kControlCharacter =
    "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view kKeyMustBeAString = "key must be a string";
inline constexpr std::string_view kLoneLeadingSurrogate = "lone leading surrogate in hex escape";
inline constexpr std::string_view kUnexpectedEndOfHexEscape = "unexpected end of hex escape";
inline constexpr std::string_view kTrailingComma = "trailing comma";
inline constexpr std::string_view kTrailingCharacters = "trailing characters";

// A JSON number, told apart by its written form: without fraction, exponent and minus sign an
// unsigned integer, with a minus sign a negative integer, and a floating-point number when it
// has a fraction or an exponent, is minus zero, or lies beyond the integer bounds.
struct JsonNumber {
  enum class Form : std::uint8_t { kUnsigned, kNegative, kFloat };
  Form form;
  std::uint64_t unsigned_value;  // for kUnsigned
  std::int64_t negative_value;   // for kNegative, below 0
  double float_value;            // for kFloat, finite
};

// The byte level of definition JSON reading: a position in the UTF-8 text, the tokens of
// RFC 8259, the skipping of whole values, and the one place where error positions become a
// line and a column. Reading is iterative throughout, so nesting depth costs no stack.
class JsonCursor {
 public:
  static constexpr int kEnd = -1;

  explicit JsonCursor(std::string_view text) : text_(text) {}

  // Skips JSON white space and returns the next byte without taking it, or kEnd.
  int peek();
  // Takes the byte that peek returned.
  void advance() { ++pos_; }

  // An error after the bytes read so far (a value that was taken, a closing bracket).
  Error error_here(std::string_view message) const { return error_at(message, pos_); }
  // An error through the byte under the cursor, the one that was looked at; at the end of the
  // text, through the whole text.
  Error syntax_error(std::string_view message) const;

  // A string at its opening quote, escapes resolved. The view holds into the text or into a
  // buffer of the cursor, and lasts until the next string is read.
  Status read_string(std::string_view& out);
  // A number at its minus sign or first digit.
  Status read_number(JsonNumber& out);
  // The literal word (true, false or null) at its first byte.
  Status read_literal(std::string_view word);
  // Any value, read for syntax only and dropped.
  Status skip_value();

 private:
  // The message, then " at line L column C" for the first `end` bytes of the text.
  Error error_at(std::string_view message, std::size_t end) const;

  bool at_end() const { return pos_ == text_.size(); }
  unsigned char byte() const { return static_cast<unsigned char>(text_[pos_]); }

  // Up to the next quotation mark, backslash or control character.
  void skip_plain_run();
  Status scan_string(std::string* decoded);
  Status scan_escape(std::string* decoded);
  Status scan_hex4(std::uint32_t& unit);
  Status scan_number(bool& integral);
  Status skip_member_key();

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string scratch_;
};

}  // namespace plenvora
