/*
 * Times capacity timelines, point capacity lookups and a 40-hour work advance on an office
 * calendar for 2024, and on a composite of three such calendars whose one-off items are shifted by
 * zero, one and two days. office_year builds one calendar, and three_offices nests three shifted
 * copies as components. Each benchmark builds its calendar once, before the timed loop, so only
 * the query is measured.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/capacity.h"
#include "engine/work_search.h"

namespace plenvora {
namespace {

Instant at_day(int day_of_2024, int hour) {
  // Counts days from 1 January 2024, so at_day(0, 0) is midnight on 1 January and at_day(58, 11)
  // is 28 February at 11:00.
  return {Date{Date::from_civil(2024, 1, 1)->days + day_of_2024},
          TimeOfDay::from_hms(static_cast<std::uint32_t>(hour), 0, 0)};
}

// Monday to Friday 09:00 to 17:00 with a lunch break, 12 holidays, and 20 capacity overrides and
// 20 capacity entries spread over 2024.
PlenvoraCalendar office_year(int shift) {
  PlenvoraCalendar c;
  for (std::uint8_t day = 1; day <= 5; ++day) {
    (void)insert_open_rule(c, day, TimeOfDay::from_hms(9, 0, 0), TimeOfDay::from_hms(17, 0, 0));
    (void)insert_break_rule(c, day, TimeOfDay::from_hms(12, 0, 0), TimeOfDay::from_hms(13, 0, 0));
  }
  for (int month = 1; month <= 12; ++month) (void)insert_holiday(c, *Date::from_civil(2024, month, 3));
  for (int i = 0; i < 20; ++i) {
    // With shift 0, i runs from day 3 to day 345, so every override and entry falls in 2024. For
    // example, i = 0 gives an override from day 3 at 10:00 to day 4 at 15:00 with capacity 2, and
    // an entry on day 5 from 11:00 to 14:00 with capacity 5.
    const int day = 3 + 18 * i + shift;
    (void)insert_capacity_override(c, at_day(day, 10), at_day(day + 1, 15), 2 + i % 3);
    (void)upsert_entry(c, "entry " + std::to_string(i), kEntryCapacity, at_day(day + 2, 11),
                       at_day(day + 2, 14), 5 + i % 2);
  }
  return c;
}

PlenvoraCalendar three_offices() {
  PlenvoraCalendar c;
  // The shift moves each component's overrides and entries by a day, so the three components do
  // not all change at the same instants.
  for (int shift = 0; shift < 3; ++shift) c.components.push_back(office_year(shift));
  return c;
}

void BM_Timeline(benchmark::State& state, const PlenvoraCalendar& calendar) {
  const Instant start = at_day(0, 0);
  // range(0) is the span in days from midnight on 1 January 2024: 7 or 365.
  const Instant end = at_day(static_cast<int>(state.range(0)), 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(build_capacity_timeline(calendar, start, end));
  }
}

void BM_SimpleTimeline(benchmark::State& state) { BM_Timeline(state, office_year(0)); }
void BM_CompositeTimeline(benchmark::State& state) { BM_Timeline(state, three_offices()); }
BENCHMARK(BM_SimpleTimeline)->Arg(7)->Arg(365)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompositeTimeline)->Arg(7)->Arg(365)->Unit(benchmark::kMicrosecond);

void BM_CapacityAt(benchmark::State& state) {
  // Argument 0 times the single office and argument 1 the three-office composite.
  const PlenvoraCalendar calendar = state.range(0) ? three_offices() : office_year(0);
  const Instant t = at_day(58, 11);
  for (auto _ : state) benchmark::DoNotOptimize(capacity_at(calendar, t));
}
BENCHMARK(BM_CapacityAt)->ArgName("composite")->Arg(0)->Arg(1);

void BM_AdvanceWorkDuration40Hours(benchmark::State& state) {
  const PlenvoraCalendar calendar = office_year(0);
  const Duration forty_hours = Duration::from_seconds(40 * 3600);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        advance_work_duration(calendar, at_day(0, 0), forty_hours, std::nullopt));
  }
}
BENCHMARK(BM_AdvanceWorkDuration40Hours)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace plenvora
