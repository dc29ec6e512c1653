/*
 * Answers capacity and instant-analysis lookups for many instants against one compiled timeline,
 * or for one instant against each timeline of a batch. Each public function hands its span and a
 * lambda to collect_each, which runs the lookups in order and stops at the first error;
 * next_batch_capacity is the shared capacity step.
 */
#include "engine/timeline_batch.h"

#include <utility>

namespace plenvora {
namespace {

// Runs the lookup on each element in order; the first error ends the loop and is the result.
template <class R, class Element, class Lookup>
Result<std::vector<R>> collect_each(std::span<const Element> elements, Lookup lookup) {
  std::vector<R> results;
  results.reserve(elements.size());
  for (const Element& element : elements) {
    Result<R> result = lookup(element);
    // Returning here drops the results gathered so far, so a caller gets either a full list or one
    // error, and later elements are never looked up.
    if (!result.ok()) return std::move(result).error();
    results.push_back(std::move(result).value());
  }
  return results;
}

}  // namespace

Result<std::int32_t> next_batch_capacity(const PlenvoraTimeline& timeline, const Instant& instant) {
  Result<std::size_t> located = locate_timeline_segment(timeline, instant);
  if (!located.ok()) return std::move(located).error();
  // The index is valid because locating succeeds only inside [start, end), which the segments
  // cover without gap; with start == end there are no segments and locating fails first.
  return timeline.segments[located.value()].capacity;
}

Result<std::vector<std::int32_t>> collect_timeline_capacities(
    const PlenvoraTimeline& timeline, std::span<const Instant> instants) {
  return collect_each<std::int32_t>(
      instants, [&](const Instant& instant) { return next_batch_capacity(timeline, instant); });
}

Result<std::vector<PlenvoraInstantAnalysis>> collect_timeline_analyses(
    const PlenvoraTimeline& timeline, std::span<const Instant> instants, bool include_matches) {
  return collect_each<PlenvoraInstantAnalysis>(instants, [&](const Instant& instant) {
    return analyze_timeline_instant(timeline, instant, include_matches);
  });
}

// An empty batch gives an empty list and no error.
Result<std::vector<std::int32_t>> collect_batch_capacities(std::span<const PlenvoraTimeline> batch,
                                                           const Instant& instant) {
  return collect_each<std::int32_t>(batch, [&](const PlenvoraTimeline& timeline) {
    return next_batch_capacity(timeline, instant);
  });
}

Result<std::vector<PlenvoraInstantAnalysis>> collect_batch_analyses(
    std::span<const PlenvoraTimeline> batch, const Instant& instant, bool include_matches) {
  return collect_each<PlenvoraInstantAnalysis>(batch, [&](const PlenvoraTimeline& timeline) {
    return analyze_timeline_instant(timeline, instant, include_matches);
  });
}

}  // namespace plenvora
