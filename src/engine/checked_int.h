/*
 * Overflow-checked int64 addition, subtraction and multiplication that return an empty optional
 * instead of an out-of-range result; being constexpr, the static_asserts below check the edge
 * cases at compile time.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace plenvora {

// Signed 64-bit arithmetic that answers nothing where the exact result does not fit, in
// standard C++ only. Each test stays within the range before it computes.

constexpr std::optional<std::int64_t> checked_add(std::int64_t a, std::int64_t b) noexcept {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // kMax - b cannot overflow when b > 0, nor kMin - b when b <= 0; for example a = kMax, b = 1
  // fails because kMax > kMax - 1.
  if (b > 0 ? a > kMax - b : a < kMin - b) return std::nullopt;
  return a + b;
}

constexpr std::optional<std::int64_t> checked_sub(std::int64_t a, std::int64_t b) noexcept {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  if (b < 0 ? a > kMax + b : a < kMin + b) return std::nullopt;
  return a - b;
}

constexpr std::optional<std::int64_t> checked_mul(std::int64_t a, std::int64_t b) noexcept {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // Each sign pair compares against a bound divided by a nonzero operand; for kMin * -1 the bound
  // kMax / kMin truncates to 0, and -1 < 0 rejects it.
  if (a > 0 ? (b > 0 ? a > kMax / b : b < kMin / a)
            : (b > 0 ? a < kMin / b : a != 0 && b < kMax / a)) {
    return std::nullopt;
  }
  return a * b;
}

static_assert(!checked_add(std::numeric_limits<std::int64_t>::max(), 1));
static_assert(!checked_sub(std::numeric_limits<std::int64_t>::min(), 1));
static_assert(!checked_mul(std::numeric_limits<std::int64_t>::min(), -1));
static_assert(checked_mul(-3, 4) == -12);

}  // namespace plenvora
