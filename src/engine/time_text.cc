/*
 * Writes date-times as zero-padded decimal fields, with a fraction cut to millisecond, microsecond
 * or nanosecond precision. format_instant writes the date and hands the time to
 * format_time_of_day, which uses both helpers.
 */
#include "engine/time_text.h"

#include <cstdint>

namespace plenvora {
namespace {

// Appends the value in decimal, with leading zeros up to the given number of digits.
void append_padded(std::string& out, std::uint32_t value, int width) {
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  // Width only pads, so a wider value is written in full: year 12345 at width 4 gives five digits.
  out.append(width > count ? width - count : 0, '0');
  while (count > 0) out.push_back(digits[--count]);
}

void append_fraction(std::string& out, std::uint32_t nanos) {
  if (nanos == 0) return;
  out.push_back('.');
  // For example, 5,000,000 ns is written .005, 5,000 ns .000005, and 5 ns .000000005.
  if (nanos % 1'000'000 == 0) {
    append_padded(out, nanos / 1'000'000, 3);
  } else if (nanos % 1'000 == 0) {
    append_padded(out, nanos / 1'000, 6);
  } else {
    append_padded(out, nanos, 9);
  }
}

}  // namespace

void format_time_of_day(std::string& out, TimeOfDay time) {
  const bool leap = time.in_leap_second();
  append_padded(out, time.seconds / 3600, 2);
  out.push_back(':');
  append_padded(out, time.seconds / 60 % 60, 2);
  out.push_back(':');
  // A leap second is held as second 59 with its fraction over 1e9, so adding 1 gives 60 and
  // subtracting kNanosPerSecond restores the fraction.
  append_padded(out, time.seconds % 60 + (leap ? 1 : 0), 2);
  append_fraction(out, leap ? time.nanos - kNanosPerSecond : time.nanos);
}

void format_instant(std::string& out, Instant instant, char separator) {
  const CivilDate civil = instant.date.civil();
  if (civil.year < 0 || civil.year > 9999) out.push_back(civil.year < 0 ? '-' : '+');
  append_padded(out, static_cast<std::uint32_t>(civil.year < 0 ? -civil.year : civil.year), 4);
  out.push_back('-');
  append_padded(out, civil.month, 2);
  out.push_back('-');
  append_padded(out, civil.day, 2);
  out.push_back(separator);
  format_time_of_day(out, instant.time);
}

}  // namespace plenvora
