// Times compiling and looking up timelines, without the Python boundary.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_calendars.h"
#include "engine/timeline.h"

namespace plenvora {
namespace {

void BM_CompileYears(benchmark::State& state) {
  PlenvoraCalendar calendar = reference_calendar();
  std::mt19937_64 rng(4);
  // Adds 100 random holidays within the ten years from 1 January 2025. A date can be drawn twice,
  // and the result of the insert is ignored.
  for (int i = 0; i < 100; ++i) {
    (void)insert_holiday(calendar, Date{kYearStart.days + static_cast<std::int32_t>(rng() % 3650)});
  }
  for (int i = 0; i < 50; ++i) {
    // Adds 50 open windows of four hours, each starting at 09:00 on a random day in the same ten
    // years.
    const Instant start = instant_at(static_cast<std::int64_t>(rng() % 3650) * 86400 + 9 * 3600);
    (void)insert_open_window(calendar, start, start + Duration::from_seconds(4 * 3600));
  }
  // Arg(1) compiles up to 1 January 2026, and Arg(10) up to 1 January 2035.
  const Instant end{*Date::from_civil(2025 + state.range(0), 1, 1), TimeOfDay{0, 0}};
  for (auto _ : state) benchmark::DoNotOptimize(compile_timeline(calendar, instant_at(0), end));
}
BENCHMARK(BM_CompileYears)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_LocateTimelineSegment(benchmark::State& state) {
  const PlenvoraTimeline timeline =
      compile_timeline(reference_calendar(), instant_at(0), instant_at(365 * 86400)).value();
  // Holds 65,536 instants, so i & 0xffff always indexes within the vector.
  const std::vector<Instant> instants = random_instants(1 << 16, 365 * 86400, 5);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(locate_timeline_segment(timeline, instants[i++ & 0xffff]));
  }
}
BENCHMARK(BM_LocateTimelineSegment);

}  // namespace
}  // namespace plenvora
