/*
 * Checks the text forms of times of day and of instants. Each case formats a value and compares
 * the exact string, covering fractions of a second, leap seconds, and years beyond four digits or
 * below zero.
 */
#include "engine/time_text.h"

#include <gtest/gtest.h>

namespace plenvora {
namespace {

TEST(TimeText, TimesOfDay) {
  const struct {
    TimeOfDay time;
    const char* text;
  } kCases[] = {
      {TimeOfDay::from_hms(0, 0, 0), "00:00:00"},
      {TimeOfDay::from_hms(9, 5, 0), "09:05:00"},
      {TimeOfDay::from_hms(23, 59, 59), "23:59:59"},
      {TimeOfDay::from_hms(8, 0, 0, 500'000'000), "08:00:00.500"},
      {TimeOfDay::from_hms(8, 0, 0, 250'000), "08:00:00.000250"},
      {TimeOfDay::from_hms(8, 0, 0, 1'000), "08:00:00.000001"},
      {TimeOfDay::from_hms(8, 0, 0, 1), "08:00:00.000000001"},
      {TimeOfDay::from_hms(8, 0, 0, 999'999'999), "08:00:00.999999999"},
      {TimeOfDay::from_hms(8, 0, 0, 120'000'000), "08:00:00.120"},
      {TimeOfDay::from_hms(8, 0, 0, 123'400'000), "08:00:00.123400"},
      // Leap second: second 59 with a fraction of a second or more.
      {TimeOfDay::from_hms(23, 59, 59, 1'000'000'000), "23:59:60"},
      {TimeOfDay::from_hms(23, 59, 59, 1'500'000'000), "23:59:60.500"},
      {TimeOfDay::from_hms(12, 30, 59, 1'000'000'007), "12:30:60.000000007"},
  };
  // The fraction takes the fewest of 3, 6 or 9 digits that show it exactly, and none when it is
  // zero: 250'000 ns gives .000250 and 123'400'000 ns gives .123400.
  for (const auto& c : kCases) {
    // Starting from "x" checks that the formatter appends to the string instead of replacing it.
    std::string out = "x";
    format_time_of_day(out, c.time);
    EXPECT_EQ(out, std::string("x") + c.text);
  }
}

TEST(TimeText, Instants) {
  const struct {
    // Years of more than four digits take a leading plus and negative years take a minus; both are
    // padded to at least four digits, as in -0044 and +10000.
    int year, month, day;
    TimeOfDay time;
    const char* definition_text;
    const char* readable_text;
  } kCases[] = {
      {2024, 3, 1, TimeOfDay::from_hms(8, 30, 0), "2024-03-01T08:30:00", "2024-03-01 08:30:00"},
      {2024, 3, 1, TimeOfDay::from_hms(8, 30, 0, 125'000'000), "2024-03-01T08:30:00.125",
       "2024-03-01 08:30:00.125"},
      {800, 12, 31, TimeOfDay::from_hms(0, 0, 0), "0800-12-31T00:00:00", "0800-12-31 00:00:00"},
      {0, 1, 1, TimeOfDay::from_hms(0, 0, 0), "0000-01-01T00:00:00", "0000-01-01 00:00:00"},
      {9999, 12, 31, TimeOfDay::from_hms(23, 59, 59, 1'000'000'000), "9999-12-31T23:59:60",
       "9999-12-31 23:59:60"},
      {10000, 1, 1, TimeOfDay::from_hms(0, 0, 0), "+10000-01-01T00:00:00",
       "+10000-01-01 00:00:00"},
      {12345, 1, 1, TimeOfDay::from_hms(0, 0, 0), "+12345-01-01T00:00:00",
       "+12345-01-01 00:00:00"},
      {-1, 12, 31, TimeOfDay::from_hms(23, 59, 59, 999'999'999), "-0001-12-31T23:59:59.999999999",
       "-0001-12-31 23:59:59.999999999"},
      {-44, 3, 15, TimeOfDay::from_hms(12, 0, 0), "-0044-03-15T12:00:00", "-0044-03-15 12:00:00"},
      {Date::kMaxYear, 12, 31, TimeOfDay::from_hms(23, 59, 59), "+262142-12-31T23:59:59",
       "+262142-12-31 23:59:59"},
      {Date::kMinYear, 1, 1, TimeOfDay::from_hms(0, 0, 0, 7'000), "-262143-01-01T00:00:00.000007",
       "-262143-01-01 00:00:00.000007"},
  };
  for (const auto& c : kCases) {
    // from_civil is dereferenced without a check, so every case needs a valid calendar date.
    const Instant instant = at(*Date::from_civil(c.year, c.month, c.day), c.time);
    std::string definition_text;
    // The third argument is the character between date and time: T in one form and a space in the
    // other.
    format_instant(definition_text, instant, 'T');
    EXPECT_EQ(definition_text, c.definition_text);
    std::string readable_text;
    format_instant(readable_text, instant, ' ');
    EXPECT_EQ(readable_text, c.readable_text);
  }
}

}  // namespace
}  // namespace plenvora
