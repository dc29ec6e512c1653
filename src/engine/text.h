#pragma once

#include <string_view>

namespace plenvora {

// True for the 25 code points with the Unicode White_Space property.
constexpr bool is_unicode_white_space(char32_t c) noexcept {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Decodes the UTF-8 character at text[pos] and advances pos past it. A malformed byte is
// taken as one character of its own (U+FFFD).
char32_t decode_utf8(std::string_view text, std::size_t& pos) noexcept;

// True when the UTF-8 text is empty or holds only White_Space characters.
bool is_blank_text(std::string_view text) noexcept;

}  // namespace plenvora
