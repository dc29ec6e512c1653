// Times each query around an instant at radii from a week to 10,000 years, asked at Monday
// 6 January 2025 10:00, on calendars whose answer lies within the week (weekly, with holidays,
// composite) and on calendars whose answer spans the whole search range (never and always open);
// and at the default week around instants spread over 2025.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_calendars.h"
#include "engine/instant_queries.h"

namespace plenvora {
namespace {

TimeOfDay at_hour(std::uint32_t hour) { return TimeOfDay::from_hms(hour, 0, 0); }

// Monday to Friday 09:00 to 17:00.
PlenvoraCalendar weekly() {
  PlenvoraCalendar calendar;
  for (std::uint8_t day = 1; day <= 5; ++day) {
    (void)insert_open_rule(calendar, day, at_hour(9), at_hour(17));
  }
  return calendar;
}

// The weekly calendar with 10,000 holidays: every Wednesday of the 96 years on either side of
// the asked week, that week's own Wednesday too.
PlenvoraCalendar with_holidays() {
  PlenvoraCalendar calendar = weekly();
  const Date wednesday{kYearStart.days + 7};
  for (std::int32_t week = -5000; week < 5000; ++week) {
    (void)insert_holiday(calendar, Date{wednesday.days + 7 * week});
  }
  return calendar;
}

// The weekly calendar and one open Monday to Saturday 07:00 to 15:00 with a 12:00 to 12:30
// break.
PlenvoraCalendar composite() {
  PlenvoraCalendar early;
  for (std::uint8_t day = 1; day <= 6; ++day) {
    (void)insert_open_rule(early, day, at_hour(7), at_hour(15));
    (void)insert_break_rule(early, day, at_hour(12), TimeOfDay::from_hms(12, 30, 0));
  }
  PlenvoraCalendar both;
  both.components.push_back(weekly());
  both.components.push_back(std::move(early));
  return both;
}

const struct {
  const char* name;
  Query query;
} kQueries[] = {
    {"GetNextTransitionTime", timed([](auto& c, auto& t, auto r) {
       return find_next_transition(c, t, r);
     })},
    {"GetPreviousTransitionTime", timed([](auto& c, auto& t, auto r) {
       return find_previous_transition(c, t, r);
     })},
    {"GetNearestTransitionTime", timed([](auto& c, auto& t, auto r) {
       return find_nearest_transition(c, t, r);
     })},
    {"GetCurrentOpenWindow", timed([](auto& c, auto& t, auto r) {
       return find_current_window(c, t, r, WantedState::kAvailable);
     })},
    {"GetCurrentUnavailableWindow", timed([](auto& c, auto& t, auto r) {
       return find_current_window(c, t, r, WantedState::kUnavailable);
     })},
    {"GetWindowsAt", timed([](auto& c, auto& t, auto r) { return collect_windows_at(c, t, r); })},
    {"Analyze", timed([](auto& c, auto& t, auto r) { return analyze_calendar_instant(c, t, r); })},
};

const struct {
  const char* name;
  std::int64_t days;
} kRadii[] = {{"7d", 7}, {"1y", 365}, {"100y", 36'525}, {"10000y", 3'652'425}};

const bool registered = [] {
  const struct {
    const char* name;
    std::function<PlenvoraCalendar()> make;
  } calendars[] = {
      {"weekly", weekly},
      {"holidays", with_holidays},
      {"composite", composite},
      {"never", [] { return PlenvoraCalendar{}; }},
      {"always", always_open},
  };
  const Instant monday_ten = instant_at(5 * 86400 + 10 * 3600);
  for (const auto& calendar : calendars) {
    const auto shared = std::make_shared<PlenvoraCalendar>(calendar.make());
    for (const auto& query : kQueries) {
      for (const auto& radius : kRadii) {
        const std::string name =
            std::string(calendar.name) + "/" + query.name + "/" + radius.name;
        const Duration r = Duration::from_seconds(radius.days * 86400);
        benchmark::RegisterBenchmark(
            name.c_str(), [shared, run = query.query, monday_ten, r](benchmark::State& state) {
              for (auto _ : state) run(*shared, monday_ten, r);
            })->Unit(benchmark::kMicrosecond);
      }
      // The default week around instants spread over 2025, weekends and nights too.
      const std::string name = std::string(calendar.name) + "/" + query.name + "/7d-random";
      benchmark::RegisterBenchmark(
          name.c_str(), [shared, run = query.query](benchmark::State& state) {
            const std::vector<Instant> instants = random_instants(1024, 365 * 86400, 7);
            std::size_t i = 0;
            for (auto _ : state) {
              run(*shared, instants[i++ % instants.size()], Duration::from_seconds(7 * 86400));
            }
          })->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace plenvora
