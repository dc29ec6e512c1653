/*
 * Implements the cursor's byte-level reading of JSON text: white space, strings with escape
 * decoding, numbers sorted into unsigned, negative or floating forms, literal words, and skipping
 * of whole values. Every reader moves the one position pos_ over text_: a public reader starts at
 * its token's first byte and leaves the cursor just past the token. Strings without escapes come
 * back as views into the text. Escaped strings are decoded into scratch_, which the next escaped
 * string overwrites. All error texts pass through error_at, which counts newlines up to the
 * failing byte to give a line and a column.
 */
#include "definition/json_cursor.h"

#include <charconv>

namespace plenvora {
namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

// Returns -1 for a byte that is not a hexadecimal digit; scan_hex4 tests for it before using the
// value.
int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Chooses one to four UTF-8 bytes by the code point's range. Example: U+00E9 (0xE9) is below
// 0x800, so it becomes 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
void append_utf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// The character that a two-character escape stands for, or 0 when the letter is not one.
char simple_escape(unsigned char letter) {
  switch (letter) {
    case '"':
    case '\\':
    case '/':
      return static_cast<char>(letter);
    case 'b':
      return '\b';
    case 'f':
      return '\f';
    case 'n':
      return '\n';
    case 'r':
      return '\r';
    case 't':
      return '\t';
    default:
      return 0;
  }
}

bool is_high_surrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// True when a well-formed number whose double is out of range is at least 1 in magnitude, that
// is when it overflows rather than underflows.
bool is_overflow(std::string_view number) {
  // The caller has already checked the grammar, so after an optional minus sign there are only
  // digits, an optional fraction and an optional exponent.
  std::size_t i = number[0] == '-' ? 1 : 0;
  std::int64_t integer_digits = 0, leading_zeros = 0;
  bool nonzero_seen = false, in_fraction = false;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    if (number[i] == '.') {
      in_fraction = true;
      continue;
    }
    // Leading zeros are counted across the point until the first nonzero digit. Example:
    // "0.00123e5" gives 1 integer digit and 3 leading zeros, so 1 - 3 + 5 = 3 > 0, and the value
    // (123) does overflow.
    if (!in_fraction) ++integer_digits;
    if (number[i] != '0') nonzero_seen = true;
    if (!nonzero_seen) ++leading_zeros;
  }
  std::int64_t exponent = 0;
  if (i < number.size()) {
    ++i;
    const bool negative = number[i] == '-';
    if (number[i] == '-' || number[i] == '+') ++i;
    // Stops accumulating once the exponent reaches a billion, so the multiplication cannot
    // overflow std::int64_t.
    for (; i < number.size() && exponent < 1'000'000'000; ++i) {
      exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  // The value is 0.d... times 10 to the power of the first significant digit's place.
  return integer_digits - leading_zeros + exponent > 0;
}

}  // namespace

// Skips only space, tab, newline and carriage return, and moves pos_ past them, so the byte()
// calls that follow see the returned byte.
int JsonCursor::peek() {
  while (!at_end()) {
    const unsigned char c = byte();
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return c;
    ++pos_;
  }
  return kEnd;
}

Error JsonCursor::error_at(std::string_view message, std::size_t end) const {
  std::size_t line = 1, line_start = 0;
  for (std::size_t i = 0; i < end; ++i) {
    if (text_[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  std::string text(message);
  text += " at line " + std::to_string(line) + " column " + std::to_string(end - line_start);
  return value_error(std::move(text));
}

Error JsonCursor::syntax_error(std::string_view message) const {
  // Includes the byte under the cursor so that the column points at it; at the end there is no
  // such byte.
  return error_at(message, at_end() ? pos_ : pos_ + 1);
}

Status JsonCursor::read_string(std::string_view& out) {
  // The cursor starts on the opening quote; the increment takes it.
  const std::size_t start = ++pos_;
  skip_plain_run();
  // Without escapes the text is the raw bytes between the quotes, and needs no copy.
  if (!at_end() && byte() == '"') {
    out = text_.substr(start, pos_ - start);
    ++pos_;
    return {};
  }
  // An escape, a control byte or the end stopped the run. The plain prefix seeds scratch_, and
  // scan_string continues from that stopper, decoding escapes or failing.
  scratch_.assign(text_.substr(start, pos_ - start));
  if (Status status = scan_string(&scratch_); !status.ok()) return status;
  out = scratch_;
  return {};
}

void JsonCursor::skip_plain_run() {
  while (!at_end() && byte() != '"' && byte() != '\\' && byte() >= 0x20) ++pos_;
}

// From just after the opening quote through the closing one. With a buffer, the characters are
// decoded into it and surrogate escapes must pair; without one only the syntax is checked.
Status JsonCursor::scan_string(std::string* decoded) {
  // Each round copies one plain run, then deals with whatever stopped it: the end of the text, the
  // closing quote, a control byte or a backslash.
  for (;;) {
    const std::size_t run = pos_;
    skip_plain_run();
    if (decoded) decoded->append(text_.substr(run, pos_ - run));
    if (at_end()) return syntax_error(kEofWhileParsingString);
    if (byte() == '"') {
      ++pos_;
      return {};
    }
    if (byte() < 0x20) return syntax_error(kControlCharacter);
    ++pos_;
    if (Status status = scan_escape(decoded); !status.ok()) return status;
  }
}

// The escape after its backslash.
Status JsonCursor::scan_escape(std::string* decoded) {
  if (at_end()) return syntax_error(kEofWhileParsingString);
  const char simple = simple_escape(byte());
  // Only the simple escape letters and u are accepted; any other letter fails before it is taken.
  if (simple == 0 && byte() != 'u') return syntax_error(kInvalidEscape);
  ++pos_;
  if (simple != 0) {
    if (decoded) decoded->push_back(simple);
    return {};
  }
  std::uint32_t unit = 0;
  if (Status status = scan_hex4(unit); !status.ok()) return status;
  if (!decoded) return {};
  // A low surrogate with no high surrogate before it is refused.
  if (is_low_surrogate(unit)) return error_here(kLoneLeadingSurrogate);
  if (is_high_surrogate(unit)) {
    // A high surrogate needs a backslash and a u right after it; anything else there fails.
    for (const char expected : {'\\', 'u'}) {
      if (at_end()) return syntax_error(kEofWhileParsingString);
      if (byte() != expected) return syntax_error(kUnexpectedEndOfHexEscape);
      ++pos_;
    }
    std::uint32_t low = 0;
    if (Status status = scan_hex4(low); !status.ok()) return status;
    if (!is_low_surrogate(low)) return error_here(kLoneLeadingSurrogate);
    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }
  append_utf8(*decoded, unit);
  return {};
}

// Shifts four hex digits into unit, which the callers start at 0. The loop's increment takes each
// digit, so the cursor ends just after the fourth.
Status JsonCursor::scan_hex4(std::uint32_t& unit) {
  for (int i = 0; i < 4; ++i, ++pos_) {
    if (at_end()) return syntax_error(kEofWhileParsingString);
    const int digit = hex_value(byte());
    if (digit < 0) return syntax_error(kInvalidEscape);
    unit = unit * 16 + static_cast<std::uint32_t>(digit);
  }
  return {};
}

// A number at the cursor, checked against the grammar; integral tells that it has neither a
// fraction nor an exponent.
Status JsonCursor::scan_number(bool& integral) {
  // Follows the RFC 8259 grammar: an optional minus, then 0 or digits that do not start with 0, an
  // optional fraction and an optional exponent. Callers have peeked a byte, so byte() is valid on
  // entry.
  integral = true;
  if (byte() == '-') ++pos_;
  if (at_end()) return syntax_error(kEofWhileParsingValue);
  if (byte() == '0') {
    ++pos_;
    // A leading zero may not be followed by more digits, so "01" fails.
    if (!at_end() && is_digit(byte())) return syntax_error(kInvalidNumber);
  } else if (is_digit(byte())) {
    while (!at_end() && is_digit(byte())) ++pos_;
  } else {
    return syntax_error(kInvalidNumber);
  }
  // At least one digit must follow a point or an exponent marker, so "1." and "1e+" fail.
  const auto required_digits = [this]() -> Status {
    if (at_end()) return syntax_error(kEofWhileParsingValue);
    if (!is_digit(byte())) return syntax_error(kInvalidNumber);
    while (!at_end() && is_digit(byte())) ++pos_;
    return {};
  };
  if (!at_end() && byte() == '.') {
    integral = false;
    ++pos_;
    if (Status status = required_digits(); !status.ok()) return status;
  }
  if (!at_end() && (byte() == 'e' || byte() == 'E')) {
    integral = false;
    ++pos_;
    if (!at_end() && (byte() == '+' || byte() == '-')) ++pos_;
    if (Status status = required_digits(); !status.ok()) return status;
  }
  return {};
}

Status JsonCursor::read_number(JsonNumber& out) {
  const std::size_t start = pos_;
  bool integral = false;
  if (Status status = scan_number(integral); !status.ok()) return status;
  const std::string_view number = text_.substr(start, pos_ - start);
  // Integers first try an exact 64-bit form. Example: "-9223372036854775808" has magnitude 2^63,
  // within kNegativeLimit, so it becomes the least std::int64_t. "-0" (magnitude 0) and integers
  // beyond the bounds fall through to the double path.
  if (integral) {
    const bool negative = number[0] == '-';
    std::uint64_t magnitude = 0;
    const auto [end, ec] =
        std::from_chars(number.data() + negative, number.data() + number.size(), magnitude);
    constexpr std::uint64_t kNegativeLimit = std::uint64_t{1} << 63;
    if (ec == std::errc() && !negative) {
      out = {JsonNumber::Form::kUnsigned, magnitude, 0, 0.0};
      return {};
    }
    if (ec == std::errc() && magnitude != 0 && magnitude <= kNegativeLimit) {
      out = {JsonNumber::Form::kNegative, 0, static_cast<std::int64_t>(0 - magnitude), 0.0};
      return {};
    }
  }
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  // On result_out_of_range from_chars leaves value unchanged. A true overflow is refused; an
  // underflow is set to zero with the number's sign.
  if (ec == std::errc::result_out_of_range) {
    if (is_overflow(number)) return error_here(kNumberOutOfRange);
    value = number[0] == '-' ? -0.0 : 0.0;
  }
  out = {JsonNumber::Form::kFloat, 0, 0, value};
  return {};
}

Status JsonCursor::read_literal(std::string_view word) {
  // The caller has matched the first letter by peeking, so only the rest of the word is compared.
  // Example: "nulL" fails with expected ident, and "nul" at the end fails with the EOF message.
  ++pos_;
  for (const char expected : word.substr(1)) {
    if (at_end()) return syntax_error(kEofWhileParsingValue);
    if (byte() != static_cast<unsigned char>(expected)) return syntax_error(kExpectedIdent);
    ++pos_;
  }
  return {};
}

// After an object's opening brace or a comma inside it: a key and its colon.
Status JsonCursor::skip_member_key() {
  const int c = peek();
  if (c == kEnd) return syntax_error(kEofWhileParsingObject);
  if (c != '"') return syntax_error(kKeyMustBeAString);
  ++pos_;
  // The key is scanned for syntax only and not decoded.
  if (Status status = scan_string(nullptr); !status.ok()) return status;
  const int colon = peek();
  if (colon == kEnd) return syntax_error(kEofWhileParsingObject);
  if (colon != ':') return syntax_error(kExpectedColon);
  ++pos_;
  return {};
}

// Keeps only a stack of the brackets and braces still open, so any depth reads in a loop.
Status JsonCursor::skip_value() {
  // open holds the closing byte still expected for each open container, with the innermost last.
  std::string open;
  for (;;) {
    // A value is due here.
    int c = peek();
    if (c == kEnd) return syntax_error(kEofWhileParsingValue);
    if (c == '[' || c == '{') {
      ++pos_;
      const char close = c == '[' ? ']' : '}';
      c = peek();
      if (c == kEnd)
        return syntax_error(close == ']' ? kEofWhileParsingList : kEofWhileParsingObject);
      // An empty container closes at once and counts as a complete value.
      if (c != close) {
        open.push_back(close);
        if (close == '}') {
          // An object's first key and colon are taken now, so the top of the loop always faces a
          // value.
          if (Status status = skip_member_key(); !status.ok()) return status;
        }
        continue;
      }
      ++pos_;
    } else if (c == '"') {
      ++pos_;
      if (Status status = scan_string(nullptr); !status.ok()) return status;
    } else if (c == '-' || is_digit(c)) {
      bool integral = false;
      if (Status status = scan_number(integral); !status.ok()) return status;
    } else if (c == 't' || c == 'f' || c == 'n') {
      // The first letter picks the word; read_literal then checks the rest.
      const std::string_view word = c == 't' ? "true" : c == 'f' ? "false" : "null";
      if (Status status = read_literal(word); !status.ok()) return status;
    } else {
      return syntax_error(kExpectedValue);
    }
    // A value is complete: close what it completes, until a comma asks for the next value.
    for (;;) {
      // With nothing open, the whole value is done and the cursor is just past it.
      if (open.empty()) return {};
      const char close = open.back();
      c = peek();
      if (c == kEnd)
        return syntax_error(close == ']' ? kEofWhileParsingList : kEofWhileParsingObject);
      if (c == close) {
        ++pos_;
        open.pop_back();
        continue;
      }
      if (c != ',') {
        return syntax_error(close == ']' ? kExpectedListCommaOrEnd : kExpectedObjectCommaOrEnd);
      }
      ++pos_;
      // After a comma in an object, the next key and colon are taken before the loop reads the
      // next value.
      if (close == '}') {
        if (Status status = skip_member_key(); !status.ok()) return status;
      }
      break;
    }
  }
}

}  // namespace plenvora
