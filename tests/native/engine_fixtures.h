#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

#include "engine/calendar.h"

namespace plenvora {

// Day 0 is Sunday 7 January 2024, so days 0 to 6 carry their own weekday numbers.
inline Instant day_at(int day, int hour, int minute = 0, int second = 0, int nanos = 0) {
  return {Date{Date::from_civil(2024, 1, 7)->days + day},
          TimeOfDay::from_hms(hour, minute, second, nanos)};
}

inline Duration hours(std::int64_t n) { return Duration::from_seconds(n * 3600); }
inline Duration days(std::int64_t n) { return Duration::from_seconds(n * 86400); }

// The error of a failed result; nothing on success.
template <class T>
std::optional<Error> error_of(const Result<T>& result) {
  if (result.ok()) return std::nullopt;
  return result.error();
}

inline TimeOfDay hm(int hour, int minute = 0) { return TimeOfDay::from_hms(hour, minute, 0); }

// A simple calendar open Monday to Friday 09:00 to 17:00.
inline PlenvoraCalendar office_calendar() {
  PlenvoraCalendar calendar;
  for (std::uint8_t day = 1; day <= 5; ++day) (void)insert_open_rule(calendar, day, hm(9), hm(17));
  return calendar;
}

// A composite of the given calendars, as composition builds it.
inline PlenvoraCalendar compose(std::vector<PlenvoraCalendar> components) {
  PlenvoraCalendar composite;
  for (PlenvoraCalendar& c : components) composite.components.push_back(std::move(c));
  return composite;
}

// A composite of two calendars, moved in rather than copied, so that nesting stays cheap.
inline PlenvoraCalendar pair(PlenvoraCalendar a, PlenvoraCalendar b) {
  PlenvoraCalendar composite;
  composite.components.reserve(2);
  composite.components.push_back(std::move(a));
  composite.components.push_back(std::move(b));
  return composite;
}

template <class T>
void expect_error(const Result<T>& result, ErrorKind kind, std::string_view message) {
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error().kind, kind);
  EXPECT_EQ(result.error().message, message);
}

inline std::ostream& operator<<(std::ostream& out, const Instant& t) {
  const CivilDate c = t.date.civil();
  return out << c.year << '-' << int(c.month) << '-' << int(c.day) << 'T' << t.time.seconds << 's'
             << '+' << t.time.nanos << "ns";
}

inline std::ostream& operator<<(std::ostream& out, const TimeWindow& w) {
  return out << '[' << w.start << ", " << w.end << ')';
}

inline std::ostream& operator<<(std::ostream& out, const PlenvoraStateWindow& s) {
  return out << s.window << '=' << s.capacity;
}

}  // namespace plenvora
