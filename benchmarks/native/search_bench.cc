// Times the calendar searches and range queries under the Python workloads, without the Python
// boundary, so the two costs can be told apart.
#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

#include "bench_calendars.h"
#include "engine/capacity.h"
#include "engine/range_queries.h"
#include "engine/work_search.h"

namespace plenvora {
namespace {

void BM_SumWorkingDuration(benchmark::State& state) {
  const PlenvoraCalendar calendar = reference_calendar();
  // The largest gap in seconds: Arg(30) gives 2,592,000. It is never zero, so rng() % span is
  // defined.
  const std::int64_t span = state.range(0) * 86400;
  std::mt19937_64 rng(1);
  std::vector<std::pair<Instant, Instant>> pairs;
  // The 1024 starts are spread over 2025 with seed 2. Each end lies a random amount below span
  // after its start, so no pair ends before it starts.
  for (const Instant& start : random_instants(1024, 365 * 86400, 2)) {
    pairs.emplace_back(start, start + Duration::from_seconds(static_cast<std::int64_t>(rng() % span)));
  }
  std::size_t i = 0;
  for (auto _ : state) {
    // Cycles through the prepared pairs so that consecutive iterations ask different questions.
    const auto& [start, end] = pairs[i++ % pairs.size()];
    benchmark::DoNotOptimize(sum_working_duration(calendar, start, end));
  }
}
BENCHMARK(BM_SumWorkingDuration)->Arg(30)->Arg(365);

void BM_AdvanceWorkDuration(benchmark::State& state) {
  const PlenvoraCalendar calendar = reference_calendar();
  const std::vector<Instant> starts = random_instants(1024, 365 * 86400, 3);
  std::size_t i = 0;
  for (auto _ : state) {
    // Advances 40 working hours from a start taken from 1024 random instants in 2025.
    benchmark::DoNotOptimize(advance_work_duration(calendar, starts[i++ % starts.size()],
                                                   Duration::from_seconds(40 * 3600), std::nullopt));
  }
}
BENCHMARK(BM_AdvanceWorkDuration);

void BM_BuildCapacityTimelineWeek(benchmark::State& state) {
  const PlenvoraCalendar calendar = reference_calendar();
  const std::vector<Instant> starts = random_instants(1024, 365 * 86400, 6);
  std::size_t i = 0;
  for (auto _ : state) {
    const Instant& start = starts[i++ % starts.size()];
    // Each timeline spans one week from a random instant in 2025.
    benchmark::DoNotOptimize(
        build_capacity_timeline(calendar, start, start + Duration::from_seconds(7 * 86400)));
  }
}
BENCHMARK(BM_BuildCapacityTimelineWeek);

}  // namespace
}  // namespace plenvora
