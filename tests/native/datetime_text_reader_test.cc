/*
 * Tests the time-of-day and date-time text readers. Each accepted value is written back through
 * the engine's formatters and compared with the expected text; each refusal is compared with one
 * of four error messages. Between them, the cases fix how spaces, fractions, leap seconds and the
 * limits of the year range are handled, and which message each kind of bad text gets.
 */
#include "definition/datetime_text_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/time_text.h"

namespace plenvora {
namespace {

constexpr const char* kInvalid = "input contains invalid characters";
constexpr const char* kShort = "premature end of input";
constexpr const char* kTrailing = "trailing input";
constexpr const char* kRange = "input is out of range";

// Either the text the value is written back as, or the refusal.
struct Case {
  const char* text;
  const char* written;
  const char* message;
};

// Both overloads turn a result into a single string, so a success and a refusal compare in the
// same EXPECT_EQ, and an unexpected outcome shows its text in the failure.
std::string outcome(const Result<TimeOfDay>& result) {
  if (!result.ok()) return "error: " + result.error().message;
  std::string out;
  format_time_of_day(out, result.value());
  return out;
}

std::string outcome(const Result<Instant>& result) {
  if (!result.ok()) return "error: " + result.error().message;
  std::string out;
  format_instant(out, result.value(), 'T');
  return out;
}

std::string expected(const Case& c) {
  // When written is set, the text must be accepted; message applies only when written is null.
  return c.written ? c.written : std::string("error: ") + c.message;
}

TEST(DateTimeTextReader, TimesOfDay) {
  // Spaces may surround numbers and separators. Hours and minutes take one or two digits, so 9:5
  // reads as 09:05 and three digits are invalid. A fraction keeps at most nine digits, and digits
  // past the ninth are dropped. Fractions are written back in groups of three digits, so .5
  // becomes .500.
  const Case kCases[] = {
      {"09:00", "09:00:00", nullptr},
      {"9:5", "09:05:00", nullptr},
      {" 9 : 5 : 7 ", "09:05:07", nullptr},
      {"\xE3\x80\x80"
       "09:00\xC2\xA0",
       "09:00:00", nullptr},  // U+3000 and U+00A0
      {"09:00:00.5", "09:00:00.500", nullptr},
      {"09:00:00.000250", "09:00:00.000250", nullptr},
      {"09:00:00.1234567891", "09:00:00.123456789", nullptr},
      {"23:59:60", "23:59:60", nullptr},
      {"23:59:60.5", "23:59:60.500", nullptr},
      {"", nullptr, kShort},
      {"9", nullptr, kShort},
      {"09:", nullptr, kShort},
      {"x9:00", nullptr, kInvalid},
      {"09-00", nullptr, kInvalid},
      {"123:00", nullptr, kInvalid},
      {"24:00", nullptr, kRange},
      {"09:60", nullptr, kRange},
      // A seconds part that does not read is left over as trailing input.
      {"09:00:61", nullptr, kTrailing},
      {"09:00:30.", nullptr, kTrailing},
      {"09:00:30.x", nullptr, kTrailing},
      {"09:00 :", nullptr, kTrailing},
      {"09:00x", nullptr, kTrailing},
      {"09:00:30Z", nullptr, kTrailing},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(outcome(read_time_of_day_text(c.text)), expected(c)) << c.text;
  }
}

TEST(DateTimeTextReader, LeapSecondIsSecond59WithAnExtraSecondOfFraction) {
  const Result<TimeOfDay> time = read_time_of_day_text("23:59:60.25");
  ASSERT_TRUE(time.ok());
  EXPECT_EQ(time.value(), TimeOfDay::from_hms(23, 59, 59, 1'250'000'000));
  const Result<Instant> instant = read_date_time_text("2024-06-30T23:59:60");
  ASSERT_TRUE(instant.ok());
  EXPECT_EQ(instant.value().time, TimeOfDay::from_hms(23, 59, 59, 1'000'000'000));
}

TEST(DateTimeTextReader, DateTimes) {
  // Year, month, day, hours, minutes and seconds are all required, with an upper-case T between
  // date and time. A year of more than four digits needs a sign. Accepted years run from -262143
  // to +262142, and years are written back zero-padded to four digits, signed when negative or
  // longer.
  const Case kCases[] = {
      {"2024-03-01T08:30:00", "2024-03-01T08:30:00", nullptr},
      {" 2024 - 1 - 2 T 3 : 04 : 05.1 ", "2024-01-02T03:04:05.100", nullptr},
      {"0-1-1T0:0:0", "0000-01-01T00:00:00", nullptr},
      {"+12345-01-01T00:00:00", "+12345-01-01T00:00:00", nullptr},
      {"-0001-12-31T23:59:59.999999999", "-0001-12-31T23:59:59.999999999", nullptr},
      {"+262142-12-31T23:59:59", "+262142-12-31T23:59:59", nullptr},
      {"-262143-01-01T00:00:00", "-262143-01-01T00:00:00", nullptr},
      {"2024-02-29T00:00:00", "2024-02-29T00:00:00", nullptr},
      {"2024-06-30T23:59:60", "2024-06-30T23:59:60", nullptr},
      {"", nullptr, kShort},
      {"2024", nullptr, kShort},
      {"2024-01-01T09:00", nullptr, kShort},
      {"2024-01-01T09:00:00.", nullptr, kShort},
      {"2024-01-01 09:00:00", nullptr, kInvalid},
      {"2024-01-01t09:00:00", nullptr, kInvalid},
      {"2024/01/01T00:00:00", nullptr, kInvalid},
      {"20240-01-01T00:00:00", nullptr, kInvalid},
      {"- 2024-01-01T00:00:00", nullptr, kInvalid},
      {"2024-01-01T09:00:00.x", nullptr, kInvalid},
      {"2024-01-01T09:00:00 .5", nullptr, kTrailing},
      {"2024-01-01T09:00:00Z", nullptr, kTrailing},
      {"2024-01-01T09:00:00+01:00", nullptr, kTrailing},
      {"2024-13-01T00:00:00", nullptr, kRange},
      {"2024-00-01T00:00:00", nullptr, kRange},
      {"2024-01-00T00:00:00", nullptr, kRange},
      {"2024-04-31T00:00:00", nullptr, kRange},
      {"2023-02-29T00:00:00", nullptr, kRange},
      {"2024-01-01T24:00:00", nullptr, kRange},
      {"2024-01-01T00:60:00", nullptr, kRange},
      {"2024-01-01T00:00:61", nullptr, kRange},
      {"+262143-01-01T00:00:00", nullptr, kRange},
      {"-262144-12-31T23:59:59", nullptr, kRange},
      {"+99999999999999999999999-01-01T00:00:00", nullptr, kRange},
      // Fields are checked as they are read; the day of the month only once the text is read.
      {"2024-13-01T00:00:00Z", nullptr, kRange},
      {"2024-04-31T00:00:00Z", nullptr, kTrailing},
  };
  // Unlike the time-of-day reader, a dot after the seconds here commits to a fraction. Nothing
  // after it is a premature end, and a non-digit is invalid rather than trailing input.
  for (const Case& c : kCases) {
    EXPECT_EQ(outcome(read_date_time_text(c.text)), expected(c)) << c.text;
  }
}

}  // namespace
}  // namespace plenvora
