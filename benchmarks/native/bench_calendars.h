#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/calendar.h"

namespace plenvora {

inline const Date kYearStart = *Date::from_civil(2025, 1, 1);

inline Instant instant_at(std::int64_t seconds_after_year_start) {
  return {Date{kYearStart.days + static_cast<std::int32_t>(seconds_after_year_start / 86400)},
          TimeOfDay{static_cast<std::uint32_t>(seconds_after_year_start % 86400), 0}};
}

// Monday to Friday 09:00 to 17:00, a 12:00 to 13:00 break, twelve holidays a year.
inline PlenvoraCalendar reference_calendar() {
  PlenvoraCalendar calendar;
  for (std::uint8_t day = 1; day <= 5; ++day) {
    (void)insert_open_rule(calendar, day, TimeOfDay::from_hms(9, 0, 0), TimeOfDay::from_hms(17, 0, 0));
    (void)insert_break_rule(calendar, day, TimeOfDay::from_hms(12, 0, 0), TimeOfDay::from_hms(13, 0, 0));
  }
  const int holidays[][2] = {{1, 1}, {1, 20}, {2, 17}, {4, 18}, {4, 21}, {5, 26},
                             {7, 4}, {9, 1}, {10, 13}, {11, 11}, {11, 27}, {12, 25}};
  for (int year = 2025; year <= 2027; ++year) {
    for (const auto& [month, day] : holidays) {
      (void)insert_holiday(calendar, *Date::from_civil(year, month, day));
    }
  }
  return calendar;
}

// Open every day from 00:00 to 12:00 and from 12:00 overnight to 00:00.
inline PlenvoraCalendar always_open() {
  PlenvoraCalendar calendar;
  for (std::uint8_t day = 0; day <= 6; ++day) {
    (void)insert_open_rule(calendar, day, TimeOfDay{0, 0}, TimeOfDay::from_hms(12, 0, 0));
    (void)insert_open_rule(calendar, day, TimeOfDay::from_hms(12, 0, 0), TimeOfDay{0, 0});
  }
  return calendar;
}

// A query around an instant, its answer kept from the optimiser.
using Query = std::function<void(const PlenvoraCalendar&, const Instant&, Duration)>;

template <class F>
Query timed(F f) {
  return [f](const PlenvoraCalendar& c, const Instant& t, Duration r) {
    benchmark::DoNotOptimize(f(c, t, r));
  };
}

// Instants at whole seconds in the first range_seconds after the start of 2025.
inline std::vector<Instant> random_instants(std::size_t count, std::int64_t range_seconds,
                                            unsigned seed) {
  std::mt19937_64 rng(seed);
  std::vector<Instant> out;
  for (std::size_t i = 0; i < count; ++i) {
    out.push_back(instant_at(static_cast<std::int64_t>(rng() % range_seconds)));
  }
  return out;
}

}  // namespace plenvora
