/*
 * Checks the time values: the normalised form and exact arithmetic of Duration, the order of
 * Instant by date, second and fraction, how leap seconds take part in both, and the EngineFault
 * raised when a result leaves the duration or date range.
 */
#include "engine/time_values.h"

#include <gtest/gtest.h>

#include "engine/fault.h"
#include "engine_fixtures.h"

namespace plenvora {
namespace {

// Builds an instant from a civil date and a time of day. The date's optional is dereferenced
// without a check, so callers pass valid dates.
Instant instant(int year, int month, int day, std::uint32_t h = 0, std::uint32_t m = 0,
                std::uint32_t s = 0, std::uint32_t nanos = 0) {
  return at(*Date::from_civil(year, month, day), TimeOfDay::from_hms(h, m, s, nanos));
}

TEST(Duration, NormalisedFormHoldsTheFloorOfTheSpan) {
  // Minus one and a half seconds is held as -2 seconds plus half a second: whole seconds are
  // floored and the nanoseconds stay non-negative.
  const Duration minus_one_and_a_half = make_duration(-1, -500'000'000);
  EXPECT_EQ(minus_one_and_a_half, (Duration{-2, 500'000'000}));
  EXPECT_TRUE(minus_one_and_a_half.is_negative());
  EXPECT_FALSE(Duration::zero().is_negative());
  EXPECT_TRUE(Duration::zero().is_zero());
  EXPECT_LT((Duration{-2, 500'000'000}), (Duration{-1, 0}));
}

TEST(Duration, ArithmeticIsExactAndFaultsAtTheBound) {
  // Adding 1.6 s and 0.7 s carries a second: 1'300'000'000 ns becomes 2 s and 300'000'000 ns.
  EXPECT_EQ((Duration{1, 600'000'000}) + (Duration{0, 700'000'000}), (Duration{2, 300'000'000}));
  EXPECT_EQ((Duration{1, 0}) - (Duration{0, 500'000'000}), (Duration{0, 500'000'000}));
  EXPECT_EQ(kMaxDuration - kMaxDuration, Duration::zero());
  // Going past either bound by even a millisecond throws, while adding zero at the bound does not.
  EXPECT_THROW(kMaxDuration + (Duration{0, 1'000'000}), EngineFault);
  EXPECT_THROW(kMinDuration - (Duration{0, 1'000'000}), EngineFault);
  EXPECT_NO_THROW(kMinDuration + (Duration{0, 0}));
}

TEST(Instant, OrderIsDateThenSecondsThenFraction) {
  EXPECT_LT(instant(2024, 1, 1, 23, 59, 59, 999'999'999), instant(2024, 1, 2));
  EXPECT_LT(instant(2024, 1, 1, 12), instant(2024, 1, 1, 12, 0, 0, 1));
  // A leap second sorts after the rest of second 59 and before the next second.
  const Instant leap = at(*Date::from_civil(2024, 6, 30), {86399, 1'000'000'000});
  EXPECT_LT(instant(2024, 6, 30, 23, 59, 59, 999'999'999), leap);
  EXPECT_LT(leap, instant(2024, 7, 1));
}

// A leap second read from text counts as the last nanosecond of its second 59, so arithmetic
// agrees with the order: of two ordered instants the later is never earlier by arithmetic.
TEST(Instant, LeapSecondArithmeticFollowsTheOrder) {
  const Date d = *Date::from_civil(2024, 6, 30);
  const Instant leap = at(d, {86399, 1'500'000'000});
  EXPECT_EQ(leap - at(d, {86399, 0}), (Duration{0, 999'999'999}));
  EXPECT_EQ(instant(2024, 7, 1) - leap, (Duration{0, 1}));
  // Two leap instants with different fractions both count as the same last nanosecond, so their
  // difference is zero.
  EXPECT_EQ(at(d, {86399, 1'900'000'000}) - leap, Duration::zero());
  EXPECT_EQ(leap + (Duration{0, 1}), instant(2024, 7, 1));
  const Instant around[] = {at(d, {86398, 999'999'999}), at(d, {86399, 0}),
                            at(d, {86399, 999'999'999}), at(d, {86399, 1'000'000'000}),
                            leap,                        at(d, {86399, 1'999'999'999}),
                            instant(2024, 7, 1),         instant(2024, 7, 1, 0, 0, 0, 500'000'000)};
  // Every ordered pair is checked. Pairs of leap instants are ordered yet differ by zero, so the
  // check is for non-negative, not positive.
  for (const Instant& a : around) {
    for (const Instant& b : around) {
      if (a < b) {
        EXPECT_FALSE((b - a).is_negative()) << a << ' ' << b;
      }
    }
  }
}

TEST(Instant, PlusAndMinusDuration) {
  const struct {
    Instant from;
    Duration by;
    Instant expected;
  } kCases[] = {
      {instant(2024, 1, 1, 16), Duration::from_seconds(3600), instant(2024, 1, 1, 17)},
      {instant(2024, 12, 31, 23, 30), Duration::from_seconds(3600), instant(2025, 1, 1, 0, 30)},
      {instant(2024, 2, 28, 12), Duration::from_seconds(86400), instant(2024, 2, 29, 12)},
      {instant(2024, 1, 1), Duration{-1, 500'000'000}, instant(2023, 12, 31, 23, 59, 59, 500'000'000)},
  };
  // Each case is checked three ways, so addition, subtraction of the duration and the difference
  // of instants must all agree; the last case adds a negative half second across a year boundary.
  for (const auto& c : kCases) {
    EXPECT_EQ(c.from + c.by, c.expected);
    EXPECT_EQ(c.expected - c.by, c.from);
    EXPECT_EQ(c.expected - c.from, c.by);
  }
}

TEST(Instant, LeavingTheDateRangeIsAFault) {
  const Instant last = at(Date{Date::kMaxDays}, {86399, 999'999'999});
  const Instant first = at(Date{Date::kMinDays}, {0, 0});
  EXPECT_THROW(last + (Duration{0, 1}), EngineFault);
  EXPECT_THROW(first - (Duration{0, 1}), EngineFault);
  EXPECT_THROW(first + kMaxDuration, EngineFault);
  EXPECT_THROW(last - kMaxDuration, EngineFault);
  EXPECT_FALSE(Date{Date::kMaxDays}.next_day());
  // The catch also checks the text of the fault.
  try {
    (void)(last + Duration{1, 0});
  } catch (const EngineFault& fault) {
    EXPECT_STREQ(fault.what(), "adding a duration to a date-time overflowed");
  }
}

TEST(Instant, DifferenceAcrossTheWholeRange) {
  // The last and first representable instants of the date range.
  const Instant last = at(Date{Date::kMaxDays}, {86399, 999'999'999});
  const Instant first = at(Date{Date::kMinDays}, {0, 0});
  // The span of the whole date range fits in a Duration and round-trips in both directions.
  const Duration span = last - first;
  EXPECT_EQ(first + span, last);
  EXPECT_EQ(last - span, first);
  EXPECT_TRUE((first - last).is_negative());
}

}  // namespace
}  // namespace plenvora
