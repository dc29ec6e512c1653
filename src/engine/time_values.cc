#include "engine/time_values.h"

#include <algorithm>

#include "engine/checked_int.h"
#include "engine/fault.h"

namespace plenvora {
namespace {

constexpr std::int64_t kNanos = kNanosPerSecond;

bool within_bound(const Duration& d) { return d >= kMinDuration && d <= kMaxDuration; }

std::int64_t floor_div(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Seconds since 1970-01-01T00:00:00 and the fraction.
struct Linear {
  std::int64_t seconds;
  std::int64_t nanos;  // [0, 999999999]
};

// A leap second read from text sorts after the rest of its second 59 and before the next second,
// so it counts as the last nanosecond of second 59: arithmetic then never contradicts the order.
// An instant ordered at or before another is never later by arithmetic, and one that arithmetic
// places at or before a leap second is ordered before it.
Linear to_linear(const Instant& t) {
  return {static_cast<std::int64_t>(t.date.days) * kSecondsPerDay + t.time.seconds,
          std::min<std::int64_t>(t.time.nanos, kNanos - 1)};
}

// Shifts an instant by a signed number of seconds and nanoseconds; nothing when the result
// leaves the date range.
bool shift(const Instant& t, std::int64_t seconds, std::int64_t nanos, Instant& out) {
  Linear l = to_linear(t);
  std::int64_t total_nanos = l.nanos + nanos;  // |.| < 2e9
  std::int64_t carry = floor_div(total_nanos, kNanos);
  total_nanos -= carry * kNanos;
  const std::optional<std::int64_t> shifted = checked_add(l.seconds, seconds);
  const std::optional<std::int64_t> total = shifted ? checked_add(*shifted, carry) : std::nullopt;
  if (!total) return false;
  const std::int64_t total_seconds = *total;
  const std::int64_t days = floor_div(total_seconds, kSecondsPerDay);
  if (days < Date::kMinDays || days > Date::kMaxDays) return false;
  out.date = Date{static_cast<std::int32_t>(days)};
  out.time = {static_cast<std::uint32_t>(total_seconds - days * kSecondsPerDay),
              static_cast<std::uint32_t>(total_nanos)};
  return true;
}

}  // namespace

Instant operator+(const Instant& instant, const Duration& duration) {
  Instant out;
  if (!shift(instant, duration.seconds, duration.nanos, out)) {
    throw_fault("adding a duration to a date-time overflowed");
  }
  return out;
}

Instant operator-(const Instant& instant, const Duration& duration) {
  Instant out;
  // -(s + n) = (-s - 1) + (1e9 - n); -s cannot overflow because s is within the duration bound.
  if (!shift(instant, -duration.seconds, -static_cast<std::int64_t>(duration.nanos), out)) {
    throw_fault("subtracting a duration from a date-time overflowed");
  }
  return out;
}

Duration operator-(const Instant& later, const Instant& earlier) noexcept {
  const Linear a = to_linear(later);
  const Linear b = to_linear(earlier);
  std::int64_t seconds = a.seconds - b.seconds;
  std::int64_t nanos = a.nanos - b.nanos;
  const std::int64_t carry = floor_div(nanos, kNanos);
  return {seconds + carry, static_cast<std::int32_t>(nanos - carry * kNanos)};
}

Duration make_duration(std::int64_t seconds, std::int64_t nanos) {
  const std::int64_t carry = floor_div(nanos, kNanos);
  const std::optional<std::int64_t> whole = checked_add(seconds, carry);
  const Duration d{whole.value_or(0), static_cast<std::int32_t>(nanos - carry * kNanos)};
  if (!whole || !within_bound(d)) throw_fault("adding two durations overflowed");
  return d;
}

Duration operator+(const Duration& a, const Duration& b) {
  const std::optional<std::int64_t> seconds = checked_add(a.seconds, b.seconds);
  if (!seconds) throw_fault("adding two durations overflowed");
  return make_duration(*seconds, static_cast<std::int64_t>(a.nanos) + b.nanos);
}

Duration operator-(const Duration& a, const Duration& b) {
  const std::int64_t carry = floor_div(static_cast<std::int64_t>(a.nanos) - b.nanos, kNanos);
  const std::optional<std::int64_t> seconds = checked_sub(a.seconds, b.seconds);
  const std::optional<std::int64_t> whole = seconds ? checked_add(*seconds, carry) : std::nullopt;
  const Duration d{whole.value_or(0), static_cast<std::int32_t>(a.nanos - b.nanos - carry * kNanos)};
  if (!whole || !within_bound(d)) throw_fault("subtracting two durations overflowed");
  return d;
}

}  // namespace plenvora
