#include "engine/timeline.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/capacity.h"

namespace plenvora {
namespace {

// The first index in [lo, hi) whose segment ends after t (hi when there is none); the segments
// before lo end at or before t, those from hi on after it.
std::size_t first_ending_after(const std::vector<PlenvoraStateWindow>& segments, std::size_t lo,
                               std::size_t hi, const Instant& t) {
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (segments[mid].window.end <= t) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

// The index of the first segment whose end is after t (the segment count when there is none).
std::size_t first_segment_ending_after(const PlenvoraTimeline& timeline, const Instant& t) {
  const std::vector<PlenvoraStateWindow>& segments = timeline.segments;
  const std::int64_t day = std::int64_t{t.date.days} - timeline.start.date.days;
  const auto& index = timeline.day_index;
  if (day < 0 || day >= static_cast<std::int64_t>(index.size())) {
    return first_ending_after(segments, 0, segments.size(), t);
  }
  const auto d = static_cast<std::size_t>(day);
  // The segment holding the next midnight ends after t, as t comes before that midnight.
  const std::size_t hi = d + 1 < index.size() ? std::size_t{index[d + 1]} + 1 : segments.size();
  return first_ending_after(segments, index[d], std::min(hi, segments.size()), t);
}

// Indexes the segments by date when that costs no more than a few entries per segment.
std::vector<std::uint32_t> index_days(const std::vector<PlenvoraStateWindow>& segments,
                                      const Instant& start, const Instant& end) {
  const std::int64_t days = std::int64_t{end.date.days} - start.date.days + 1;
  constexpr std::int64_t kEntriesPerSegment = 4;
  if (days > kEntriesPerSegment * static_cast<std::int64_t>(segments.size()) + 64 ||
      segments.size() >= std::numeric_limits<std::uint32_t>::max()) {
    return {};
  }
  std::vector<std::uint32_t> index(static_cast<std::size_t>(days));
  std::size_t next = 0;
  for (std::int64_t d = 0; d < days; ++d) {
    const Instant midnight =
        at(Date{static_cast<std::int32_t>(start.date.days + d)}, TimeOfDay{0, 0});
    while (next < segments.size() && segments[next].window.end <= midnight) ++next;
    index[static_cast<std::size_t>(d)] = static_cast<std::uint32_t>(next);
  }
  return index;
}

// Appends a piece, joining it to the last one when they touch and share the capacity.
void append_piece(std::vector<PlenvoraStateWindow>& pieces, const PlenvoraStateWindow& piece) {
  if (piece.window.is_empty()) return;
  if (!pieces.empty() && pieces.back().capacity == piece.capacity &&
      pieces.back().window.end == piece.window.start) {
    pieces.back().window.end = piece.window.end;
    return;
  }
  pieces.push_back(piece);
}

std::optional<Instant> previous_transition(const PlenvoraTimeline& timeline, std::size_t i,
                                           const Instant& t) {
  for (std::size_t j = i + 1; j-- > 0;) {
    const Instant& start = timeline.segments[j].window.start;
    if (start < t && start != timeline.start) return start;
  }
  return std::nullopt;
}

std::optional<Instant> next_transition(const PlenvoraTimeline& timeline, std::size_t i,
                                       const Instant& t) {
  for (std::size_t j = i; j < timeline.segments.size(); ++j) {
    const Instant& end = timeline.segments[j].window.end;
    if (t < end && end != timeline.end) return end;
  }
  return std::nullopt;
}

// The working time of the segments before each segment, and of all of them at the end.
std::vector<Duration> running_totals(const std::vector<PlenvoraStateWindow>& segments) {
  std::vector<Duration> totals;
  totals.reserve(segments.size() + 1);
  Duration total = Duration::zero();
  totals.push_back(total);
  for (const PlenvoraStateWindow& segment : segments) {
    if (segment.capacity > 0) total = total + segment.window.length();
    totals.push_back(total);
  }
  return totals;
}

// The range checks of a slice, in order: end before start, then a range reaching outside the
// compiled one.
std::optional<Error> range_error(const PlenvoraTimeline& timeline, const Instant& start,
                                 const Instant& end) {
  if (end < start) return value_error(std::string(kEndBeforeStart));
  if (start < timeline.start || timeline.end < end) return value_error(std::string(kOutsideRange));
  return std::nullopt;
}

// The part of segment i that lies in [start, end), with its capacity.
PlenvoraStateWindow piece_of(const PlenvoraTimeline& timeline, std::size_t i, const Instant& start,
                             const Instant& end) {
  const PlenvoraStateWindow& segment = timeline.segments[i];
  return {{std::max(segment.window.start, start), std::min(segment.window.end, end)},
          segment.capacity};
}

Duration working_length(const PlenvoraStateWindow& piece) {
  return piece.capacity > 0 ? piece.window.length() : Duration::zero();
}

// The slot at the start of a run of qualifying pieces when the run is long enough. The whole
// run is measured, as the windows merged from its pieces would be.
std::optional<TimeWindow> slot_in(const TimeWindow& run, const Duration& duration) {
  if (run.length() >= duration) return TimeWindow{run.start, run.start + duration};
  return std::nullopt;
}

}  // namespace

Result<PlenvoraTimeline> compile_timeline(const PlenvoraCalendar& calendar, const Instant& start,
                                          const Instant& end) {
  Result<std::vector<PlenvoraStateWindow>> segments = build_capacity_timeline(calendar, start, end);
  if (!segments.ok()) return std::move(segments).error();
  std::vector<std::uint32_t> day_index = index_days(segments.value(), start, end);
  std::vector<Duration> working_before = running_totals(segments.value());
  return PlenvoraTimeline{clone_calendar(calendar), std::move(segments).value(), start, end,
                          std::move(day_index), std::move(working_before)};
}

Result<std::size_t> locate_timeline_segment(const PlenvoraTimeline& timeline, const Instant& t) {
  if (t < timeline.start || timeline.end <= t) return value_error(std::string(kOutsideTimestamp));
  const std::size_t i = first_segment_ending_after(timeline, t);
  if (i == timeline.segments.size() || t < timeline.segments[i].window.start) {
    return value_error(std::string(kOutsideTimestamp));
  }
  return i;
}

Result<std::vector<PlenvoraStateWindow>> slice_timeline(const PlenvoraTimeline& timeline,
                                                        const Instant& start, const Instant& end) {
  if (std::optional<Error> error = range_error(timeline, start, end)) return std::move(*error);
  std::vector<PlenvoraStateWindow> pieces;
  if (start == end) return pieces;
  for (std::size_t i = first_segment_ending_after(timeline, start);
       i < timeline.segments.size() && timeline.segments[i].window.start < end; ++i) {
    append_piece(pieces, piece_of(timeline, i, start, end));
  }
  return pieces;
}

Result<Duration> timeline_working_duration(const PlenvoraTimeline& timeline, const Instant& start,
                                           const Instant& end) {
  if (std::optional<Error> error = range_error(timeline, start, end)) return std::move(*error);
  if (start == end) return Duration::zero();
  // Segment first is cut at start; the segments before last end by end, and last (when there is
  // one) holds end or begins at it.
  const std::size_t first = first_segment_ending_after(timeline, start);
  const std::size_t last = first_segment_ending_after(timeline, end);
  if (first == last) return working_length(piece_of(timeline, first, start, end));
  Duration total = working_length(piece_of(timeline, first, start, end)) +
                   (timeline.working_before[last] - timeline.working_before[first + 1]);
  if (last < timeline.segments.size()) {
    total = total + working_length(piece_of(timeline, last, start, end));
  }
  return total;
}

Result<PlenvoraTimelineAnalysis> analyze_timeline_range(const PlenvoraTimeline& timeline,
                                                        const Instant& start, const Instant& end) {
  Result<std::vector<PlenvoraStateWindow>> pieces = slice_timeline(timeline, start, end);
  if (!pieces.ok()) return std::move(pieces).error();
  return PlenvoraTimelineAnalysis{{start, end}, std::move(pieces).value()};
}

Result<PlenvoraInstantAnalysis> analyze_timeline_instant(const PlenvoraTimeline& timeline,
                                                         const Instant& t, bool include_matches) {
  Result<std::size_t> located = locate_timeline_segment(timeline, t);
  if (!located.ok()) return std::move(located).error();
  const std::size_t i = located.value();
  std::vector<PlenvoraWindowMatch> matches;
  if (include_matches) {
    Result<std::vector<PlenvoraWindowMatch>> found = collect_windows_at(timeline.calendar, t);
    if (!found.ok()) return std::move(found).error();
    matches = std::move(found).value();
  }
  const PlenvoraStateWindow& segment = timeline.segments[i];
  return PlenvoraInstantAnalysis{t,
                                 segment.capacity,
                                 segment.window,
                                 previous_transition(timeline, i, t),
                                 next_transition(timeline, i, t),
                                 std::move(matches)};
}

Result<std::optional<TimeWindow>> find_timeline_slot(const PlenvoraTimeline& timeline,
                                                     const Instant& start, const Duration& duration,
                                                     std::int32_t minimum_capacity,
                                                     std::optional<Instant> search_end) {
  if (duration.is_negative()) return value_error(std::string(kNegativeDuration));
  const Instant end = search_end.value_or(timeline.end);
  if (std::optional<Error> error = range_error(timeline, start, end)) return std::move(*error);
  if (start == end) return std::optional<TimeWindow>();
  // The qualifying pieces touch, so each run of them is one window of the merged list.
  std::optional<TimeWindow> run;
  for (std::size_t i = first_segment_ending_after(timeline, start);
       i < timeline.segments.size() && timeline.segments[i].window.start < end; ++i) {
    const PlenvoraStateWindow piece = piece_of(timeline, i, start, end);
    if (piece.capacity < minimum_capacity) {
      if (run) {
        if (std::optional<TimeWindow> slot = slot_in(*run, duration)) return slot;
        run.reset();
      }
    } else if (duration.is_zero()) {
      return std::optional<TimeWindow>(TimeWindow{piece.window.start, piece.window.start});
    } else if (run) {
      run->end = piece.window.end;
    } else {
      run = piece.window;
    }
  }
  if (run) return slot_in(*run, duration);
  return std::optional<TimeWindow>();
}

}  // namespace plenvora
