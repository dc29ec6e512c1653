/*
 * Times reading definition JSON: documents that write_definition_json produces with n items in
 * every list, in compact and indented layouts, and a small document whose unrecognised first
 * member nests a million arrays. Each text is built once, outside the timed loop. Bytes processed
 * are reported so that throughput can be compared across sizes.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "definition/json_reader.h"
#include "definition/json_writer.h"

namespace plenvora {
namespace {

// A definition with n items in each list, written in the given layout.
std::string document(int n, bool indented) {
  Definition definition;
  for (int i = 0; i < n; ++i) {
    // Each item falls on the next day, and the end carries a 250 ms fraction, so the
    // fractional-second form is read too.
    const Instant start{Date{19'000 + i}, TimeOfDay::from_hms(8, 30, 0)};
    const Instant end{Date{19'000 + i}, TimeOfDay::from_hms(17, 0, 0, 250'000'000)};
    // i % 7 cycles the weekday through 0 to 6.
    const RuleDefinition rule{static_cast<std::uint8_t>(i % 7), start.time, end.time};
    definition.openRules.push_back(rule);
    definition.breakRules.push_back(rule);
    definition.openWindows.push_back({start, end});
    definition.closedWindows.push_back({start, end});
    definition.capacityWindows.push_back({start, end, i});
    definition.entries.push_back({"entry-" + std::to_string(i), 2, start, end, i});
  }
  return write_definition_json(definition, indented);
}

void read_document(benchmark::State& state, bool indented) {
  const std::string text = document(static_cast<int>(state.range(0)), indented);
  for (auto _ : state) {
    Result<Definition> result = read_definition_json(text);
    benchmark::DoNotOptimize(result);
  }
  // Reports the total bytes read, that is the iterations times the length of the text.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadCompact(benchmark::State& state) { read_document(state, false); }
void BM_ReadIndented(benchmark::State& state) { read_document(state, true); }
BENCHMARK(BM_ReadCompact)->Arg(10)->Arg(10'000);
BENCHMARK(BM_ReadIndented)->Arg(10)->Arg(10'000);

// An unrecognised member holding n nested arrays, ahead of an empty definition.
void BM_SkipNested(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  // A depth of 3 gives {"x":[[[]]], followed by the empty definition's members.
  const std::string text = "{\"x\":" + std::string(depth, '[') + std::string(depth, ']') +
                           ",\"defaultCapacity\":1,\"openRules\":[],\"breakRules\":[],"
                           "\"openWindows\":[],\"closedWindows\":[],\"capacityWindows\":[],"
                           "\"entries\":[]}";
  for (auto _ : state) {
    Result<Definition> result = read_definition_json(text);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SkipNested)->Arg(1'000'000);

}  // namespace
}  // namespace plenvora
