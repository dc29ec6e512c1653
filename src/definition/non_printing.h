#pragma once

namespace plenvora {

// True for the characters that error texts show as an escape rather than as themselves:
// control, format, surrogate and unassigned code points, separators other than the space, and
// combining marks.
bool is_non_printing(char32_t c) noexcept;

}  // namespace plenvora
