#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/error.h"
#include "engine/instant_queries.h"
#include "engine/timeline.h"

namespace plenvora {

// An ordered list of timelines, each a deep copy owned by the batch; may be empty.
using PlenvoraTimelineBatch = std::vector<PlenvoraTimeline>;

// Every loop below answers in input order and fails with the first failing element's error,
// without looking up the elements after it and without a partial list. They take spans, so that
// a caller can answer a long list a part at a time.

// The capacity of the segment of the timeline that holds the instant: one step of the batch's
// capacity loop, and the capacity lookup of a single timeline. ValueError when the instant is
// outside the compiled range.
Result<std::int32_t> next_batch_capacity(const PlenvoraTimeline& timeline, const Instant& instant);

// The capacity of the timeline at each instant.
Result<std::vector<std::int32_t>> collect_timeline_capacities(const PlenvoraTimeline& timeline,
                                                              std::span<const Instant> instants);

// analyze_timeline_instant of the timeline at each instant.
Result<std::vector<PlenvoraInstantAnalysis>> collect_timeline_analyses(
    const PlenvoraTimeline& timeline, std::span<const Instant> instants, bool include_matches);

// The capacity of each timeline of the batch at the instant.
Result<std::vector<std::int32_t>> collect_batch_capacities(std::span<const PlenvoraTimeline> batch,
                                                           const Instant& instant);

// analyze_timeline_instant of each timeline of the batch at the instant.
Result<std::vector<PlenvoraInstantAnalysis>> collect_batch_analyses(
    std::span<const PlenvoraTimeline> batch, const Instant& instant, bool include_matches);

}  // namespace plenvora
