/*
 * Builds the text with which error messages name a JSON value that was found in the wrong place:
 * the kind, then the value in backticks, or a string in quotation marks with escapes. Integers
 * print in plain decimal. A double is rewritten from to_chars scientific output into plain or
 * exponent form. A string is decoded one UTF-8 character at a time, and each character is either
 * escaped or copied as its raw bytes.
 */
#include "definition/json_found_value.h"

#include <charconv>
#include <cstdlib>

#include "definition/non_printing.h"
#include "engine/text.h"

namespace plenvora {
namespace {

std::string in_backticks(std::string_view kind, std::string_view value) {
  std::string out(kind);
  out += " `";
  out += value;
  out += '`';
  return out;
}

// Appends the decimal digits and the exponent of the first digit, written out.
void append_float(std::string& out, double value) {
  // The shortest scientific text of a finite double fits well within 32 bytes.
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
  // scientific is [-]d[.ddd]e(+|-)xx
  std::size_t i = 0;
  if (scientific[0] == '-') {
    out.push_back('-');
    ++i;
  }
  const std::size_t e = scientific.find('e');
  // digits gathers the significand without its point. Example: 1234.5 prints as "1.2345e+03",
  // giving digits "12345" and exponent 3.
  std::string digits(1, scientific[i]);
  if (scientific[i + 1] == '.') digits.append(scientific.substr(i + 2, e - i - 2));
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  // Example: 1e16 has exponent 16 and prints as "1e+16".
  if (exponent < -5 || exponent > 15) {
    out += digits[0];
    if (digits.size() > 1) out.append(".").append(digits, 1);
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(exponent));
  } else if (exponent < 0) {
    // Example: 1.5e-3 gives "0.", two zeros, then "15", which reads "0.0015".
    out.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append(digits);
  } else {
    // Pads with zeros up to the integer part and writes "0" when there is no fraction. Example:
    // 1e2 gives digits "100", printed as "100.0"; 1234.5 prints as "1234.5".
    const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() < integer_digits) digits.append(integer_digits - digits.size(), '0');
    out.append(digits, 0, integer_digits).push_back('.');
    out.append(digits.size() > integer_digits ? digits.substr(integer_digits) : "0");
  }
}

void append_escaped(std::string& out, char32_t c, std::string_view raw) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\t':
      out += "\\t";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\n':
      out += "\\n";
      return;
    case 0:
      out += "\\0";
      return;
    default:
      break;
  }
  if (is_non_printing(c)) {
    char hex[8];
    const auto result = std::to_chars(hex, hex + sizeof hex, static_cast<std::uint32_t>(c), 16);
    out.append("\\u{").append(hex, result.ptr).push_back('}');
  } else if (c == 0xFFFD) {
    out += "\xEF\xBF\xBD";  // also stands for a malformed byte
  } else {
    out += raw;
  }
}

}  // namespace

std::string found_integer(std::uint64_t value) {
  return in_backticks("integer", std::to_string(value));
}

std::string found_integer(std::int64_t value) {
  return in_backticks("integer", std::to_string(value));
}

std::string found_float(double value) {
  std::string text;
  append_float(text, value);
  return in_backticks("floating point", text);
}

std::string found_string(std::string_view text) {
  std::string out = "string \"";
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    // decode_utf8 moves pos past one character, so the raw slice is exactly the bytes that
    // character used.
    const char32_t c = decode_utf8(text, pos);
    append_escaped(out, c, text.substr(start, pos - start));
  }
  out += '"';
  return out;
}

}  // namespace plenvora
