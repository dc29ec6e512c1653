// Times the questions around Monday 6 January 2025 10:00 on calendars whose weekly rules give one
// state the whole week, so that only their one-off items can change it: rules open all week, alone
// and with holidays; a composite whose members never open together; breaks that cover the rules;
// and a machine closed for 180 years with its staff. Also the timeline of 200 years of rules open
// all week with a growing number of holidays. Run each case alone under /usr/bin/time -f %M for
// its peak memory.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "bench_calendars.h"
#include "engine/capacity.h"
#include "engine/instant_queries.h"

namespace plenvora {
namespace {

TimeOfDay at_hour(std::uint32_t hour) { return TimeOfDay::from_hms(hour, 0, 0); }

Instant midnight(int year, int month, int day) {
  return {*Date::from_civil(year, month, day), TimeOfDay{0, 0}};
}

void open_days(PlenvoraCalendar& calendar, std::uint8_t first, std::uint8_t last,
               std::uint32_t from, std::uint32_t to) {
  for (std::uint8_t day = first; day <= last; ++day) {
    (void)insert_open_rule(calendar, day, at_hour(from), at_hour(to));
  }
}

PlenvoraCalendar always_with_holiday_tomorrow() {
  PlenvoraCalendar calendar = always_open();
  (void)insert_holiday(calendar, *Date::from_civil(2025, 1, 7));
  return calendar;
}

// Monday to Friday 09:00 to 17:00 with a member open only on Saturdays: never open.
PlenvoraCalendar never_together() {
  PlenvoraCalendar weekdays;
  open_days(weekdays, 1, 5, 9, 17);
  PlenvoraCalendar saturdays;
  open_days(saturdays, 6, 6, 9, 17);
  PlenvoraCalendar both;
  both.components.push_back(std::move(weekdays));
  both.components.push_back(std::move(saturdays));
  return both;
}

// Monday to Friday 09:00 to 17:00, each day broken from 09:00 to 17:00, and a holiday tomorrow.
PlenvoraCalendar breaks_covering_rules() {
  PlenvoraCalendar calendar;
  open_days(calendar, 1, 5, 9, 17);
  for (std::uint8_t day = 1; day <= 5; ++day) {
    (void)insert_break_rule(calendar, day, at_hour(9), at_hour(17));
  }
  (void)insert_holiday(calendar, *Date::from_civil(2025, 1, 7));
  return calendar;
}

// A machine open Monday to Friday 00:00 to 23:00 but closed from 2020 to 2200, and 64 staff
// calendars open Monday to Friday 08:00 to 17:00 with a 12:00 to 13:00 break and 50 holidays
// each in 2020 to 2029.
PlenvoraCalendar staff_and_machine() {
  PlenvoraCalendar machine;
  open_days(machine, 1, 5, 0, 23);
  (void)insert_closed_window(machine, midnight(2020, 1, 1), midnight(2200, 1, 1));
  PlenvoraCalendar all;
  all.components.push_back(std::move(machine));
  const Date first = *Date::from_civil(2020, 1, 1);
  for (std::int32_t staff = 0; staff < 64; ++staff) {
    PlenvoraCalendar member;
    open_days(member, 1, 5, 8, 17);
    for (std::uint8_t day = 1; day <= 5; ++day) {
      (void)insert_break_rule(member, day, at_hour(12), at_hour(13));
    }
    for (std::int32_t k = 0; k < 50; ++k) {
      (void)insert_holiday(member, Date{first.days + (staff * 7 + k * 73) % 3652});
    }
    all.components.push_back(std::move(member));
  }
  return all;
}

// Rules open all week with the given number of holidays, every Wednesday around 2025.
PlenvoraCalendar always_with_holidays(std::int32_t count) {
  PlenvoraCalendar calendar = always_open();
  const Date wednesday{kYearStart.days + 7};
  for (std::int32_t week = -count / 2; week < count - count / 2; ++week) {
    (void)insert_holiday(calendar, Date{wednesday.days + 7 * week});
  }
  return calendar;
}

const Query kCurrentOpen = timed(
    [](auto& c, auto& t, auto r) { return find_current_window(c, t, r, WantedState::kAvailable); });
const Query kCurrentUnavailable = timed([](auto& c, auto& t, auto r) {
  return find_current_window(c, t, r, WantedState::kUnavailable);
});
const Query kNext = timed([](auto& c, auto& t, auto r) { return find_next_transition(c, t, r); });
const Query kAnalyze =
    timed([](auto& c, auto& t, auto r) { return analyze_calendar_instant(c, t, r); });

const struct {
  const char* name;
  std::int64_t days;
} kRadii[] = {{"7d", 7},       {"1y", 365},           {"10y", 3'652},
              {"100y", 36'525}, {"10000y", 3'652'425}};

const bool registered = [] {
  const struct {
    const char* name;
    std::function<PlenvoraCalendar()> make;
    Query query;
  } cases[] = {
      {"always-open/GetCurrentOpenWindow", always_open, kCurrentOpen},
      {"always-holiday/GetCurrentOpenWindow", always_with_holiday_tomorrow, kCurrentOpen},
      {"never-together/GetNextTransitionTime", never_together, kNext},
      {"breaks-covering/GetCurrentUnavailableWindow", breaks_covering_rules, kCurrentUnavailable},
      {"breaks-covering/Analyze", breaks_covering_rules, kAnalyze},
      {"staff-and-machine/Analyze", staff_and_machine, kAnalyze},
  };
  const Instant monday_ten = instant_at(5 * 86400 + 10 * 3600);
  for (const auto& c : cases) {
    const auto shared = std::make_shared<PlenvoraCalendar>(c.make());
    for (const auto& radius : kRadii) {
      const std::string name = std::string(c.name) + "/" + radius.name;
      const Duration r = Duration::from_seconds(radius.days * 86400);
      benchmark::RegisterBenchmark(
          name.c_str(), [shared, run = c.query, monday_ten, r](benchmark::State& state) {
            for (auto _ : state) run(*shared, monday_ten, r);
          })->Unit(benchmark::kMicrosecond);
    }
  }
  for (const std::int32_t holidays : {100, 1'000, 10'000}) {
    const std::string name = "always-holidays/timeline-200y/" + std::to_string(holidays);
    const auto shared = std::make_shared<PlenvoraCalendar>(always_with_holidays(holidays));
    benchmark::RegisterBenchmark(name.c_str(), [shared](benchmark::State& state) {
      for (auto _ : state) {
        benchmark::DoNotOptimize(
            build_capacity_timeline(*shared, midnight(1925, 1, 1), midnight(2125, 1, 1)));
      }
    })->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
}  // namespace plenvora
