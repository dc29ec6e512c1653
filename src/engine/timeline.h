#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/error.h"
#include "engine/instant_queries.h"
#include "engine/time_window.h"
#include "engine/timeline_analysis.h"
#include "engine/work_search.h"

namespace plenvora {

inline constexpr std::string_view kOutsideTimestamp = "Timestamp is outside the compiled timeline.";
inline constexpr std::string_view kOutsideRange = "Range is outside the compiled timeline.";

// A calendar evaluated once over [start, end). The segments are those of build_capacity_timeline
// over that range: in time order, non-empty, covering it without gap, no two neighbours of equal
// capacity, none when start == end. The calendar copy serves only the window matches of an
// instant analysis. Never changed after compile_timeline; copies are deep.
struct PlenvoraTimeline {
  PlenvoraCalendar calendar;
  std::vector<PlenvoraStateWindow> segments;
  Instant start;
  Instant end;  // >= start
  // For each date from start's to end's, the first segment that ends after its midnight, so that
  // a lookup searches only the segments of one day. Empty when the range holds many more days than
  // segments; lookups then search all segments.
  std::vector<std::uint32_t> day_index;
  // Running totals: working_before[i] is the working time (capacity above 0) of the segments
  // before segment i, so there is one entry more than there are segments.
  std::vector<Duration> working_before;
};

// Evaluates the calendar over [start, end) and keeps a deep copy of it. ValueError when end is
// before start.
Result<PlenvoraTimeline> compile_timeline(const PlenvoraCalendar& calendar, const Instant& start,
                                          const Instant& end);

// The index of the segment that holds t; a segment boundary belongs to the later segment.
// ValueError when t is outside [start, end).
Result<std::size_t> locate_timeline_segment(const PlenvoraTimeline& timeline, const Instant& t);

// The segments cut to [start, end), in time order. ValueError when end is before start, then when
// the range reaches outside the compiled one; empty when start == end.
Result<std::vector<PlenvoraStateWindow>> slice_timeline(const PlenvoraTimeline& timeline,
                                                        const Instant& start, const Instant& end);

// The working time (capacity above 0) of [start, end): the total of the slice's working pieces,
// found from the running totals and the two cut segments at the ends. The errors of
// slice_timeline.
Result<Duration> timeline_working_duration(const PlenvoraTimeline& timeline, const Instant& start,
                                           const Instant& end);

// The range [start, end) with its slice; the errors of slice_timeline.
Result<PlenvoraTimelineAnalysis> analyze_timeline_range(const PlenvoraTimeline& timeline,
                                                        const Instant& start, const Instant& end);

// The analysis of t from the compiled segments: the whole segment that holds t as the current
// window, the transitions inside the compiled range (its ends are none). With include_matches,
// the window matches of the calendar copy at t over the default search radius, else none.
// The error of locate_timeline_segment.
Result<PlenvoraInstantAnalysis> analyze_timeline_instant(const PlenvoraTimeline& timeline,
                                                         const Instant& t, bool include_matches);

// The first slot [s, s + duration) from start up to the search end (the timeline's end when none
// is given) in which every piece has at least the minimum capacity; any minimum is accepted. A
// zero duration gives the empty slot at the first qualifying instant. Nothing when no run is long
// enough. ValueError for a negative duration, then the errors of slicing [start, search end).
// Walks the segments from the one holding start and stops at the run of qualifying segments
// that holds the slot.
Result<std::optional<TimeWindow>> find_timeline_slot(const PlenvoraTimeline& timeline,
                                                     const Instant& start, const Duration& duration,
                                                     std::int32_t minimum_capacity,
                                                     std::optional<Instant> search_end);

}  // namespace plenvora
