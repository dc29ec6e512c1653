// Decodes the input into a calendar and instants and checks the invariants the engine states
// between its evaluations: the capacity at an instant and the timeline, working time and its
// additions, compiled timelines and batches. A date-time arithmetic fault at the ends of the date
// range is a defined outcome and ends the input; any other exception or a broken invariant aborts.
#include <algorithm>
#include <vector>

#include "engine/capacity.h"
#include "engine/range_queries.h"
#include "engine/timeline.h"
#include "engine/timeline_batch.h"
#include "engine/work_search.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

namespace plenvora {
namespace {

// The timeline covers [start, end) without gaps, and no two neighbours share a capacity.
void check_cover(const std::vector<PlenvoraStateWindow>& segments, const Instant& start,
                 const Instant& end) {
  // An empty range must give no segments, and a non-empty one must give at least one.
  check(segments.empty() == (start == end), "timeline empty exactly for an empty range");
  // The cursor carries each segment's end forward, so the first segment has to begin exactly at
  // start and each later one where the one before it ended.
  Instant cursor = start;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    check(segments[i].window.start == cursor, "segments touch");
    check(segments[i].window.start < segments[i].window.end, "segments are not empty");
    // The builder merges equal neighbours, so adjacent segments of one capacity count as broken.
    // For i == 0 the short-circuit keeps segments[i - 1] from being read.
    check(i == 0 || segments[i - 1].capacity != segments[i].capacity, "neighbours differ");
    cursor = segments[i].window.end;
  }
  check(cursor == end, "segments reach the end");
}

// This binary search relies on check_cover having proved the segments sorted and touching, and
// takes the first segment whose end lies after t. For [9:00, 12:00) and [12:00, 17:00), t = 12:00
// skips the first and lands on the second. A t at or past the last end finds nothing and aborts.
const PlenvoraStateWindow& segment_at(const std::vector<PlenvoraStateWindow>& segments,
                                      const Instant& t) {
  const auto it = std::upper_bound(
      segments.begin(), segments.end(), t,
      [](const Instant& v, const PlenvoraStateWindow& s) { return v < s.window.end; });
  check(it != segments.end() && it->window.start <= t, "a segment holds the instant");
  return *it;
}

Duration open_length(const std::vector<PlenvoraStateWindow>& segments) {
  Duration total = Duration::zero();
  for (const PlenvoraStateWindow& s : segments) {
    if (s.capacity > 0) total = total + s.window.length();
  }
  return total;
}

void check_capacity(const PlenvoraCalendar& calendar, const std::vector<Instant>& points,
                    const std::vector<PlenvoraStateWindow>& segments) {
  for (const Instant& t : points) {
    // The points are sorted, so the first one not before the last point is the range end or a
    // duplicate of it; no half-open segment holds the end.
    if (!(t < points.back())) break;
    check(capacity_at(calendar, t) == segment_at(segments, t).capacity,
          "capacity_at equals the capacity of the segment that holds the instant");
  }
  for (const PlenvoraStateWindow& s : segments) {
    check(capacity_at(calendar, s.window.start) == s.capacity,
          "capacity_at a segment start equals the segment's capacity");
  }
}

void check_working_time(const PlenvoraCalendar& calendar, const Instant& a, const Instant& b,
                        const Instant& c) {
  // The points are sorted and b is the middle one, so a <= b <= c and the three ranges are well
  // formed, though possibly empty.
  const Duration ab = ok(sum_working_duration(calendar, a, b), "working time of [a, b)");
  const Duration bc = ok(sum_working_duration(calendar, b, c), "working time of [b, c)");
  const Duration ac = ok(sum_working_duration(calendar, a, c), "working time of [a, c)");
  check(ab + bc == ac, "working time is additive over adjacent ranges");
  check(ac == open_length(ok(build_capacity_timeline(calendar, a, c), "timeline of [a, c)")),
        "working time equals the sum of the open segments");
  check(!ab.is_negative(), "working time is not negative");

  // This asks for exactly the working time that [a, b) holds, starting at a and bounded by b, so
  // the addition has to fit. The trace is built from the same arguments.
  const Result<Instant> end = advance_work_duration(calendar, a, ab, b);
  const Result<WorkingTimeTrace> trace = build_work_trace(calendar, a, ab, b);
  check(end.ok() == trace.ok(), "addition and trace agree on success");
  // A zero request must return its start even when a is closed, and the checks below, which need a
  // positive request, are skipped.
  if (ab.is_zero()) {
    check(end.ok() && end.value() == a, "a zero addition gives its start");
    return;
  }
  check(end.ok(), "the working time of [a, b) fits before b");
  check(end.value() <= b, "the addition lands at or before b");
  check(trace.value().result == end.value(), "the trace ends where the addition does");
  Duration steps = Duration::zero();
  for (const WorkingTimeTraceStep& step : trace.value().steps) {
    check(Duration::zero() < step.duration, "steps take time");
    steps = steps + step.duration;
  }
  check(steps == ab, "the steps add up to the request");
  // The addition can stop before b when [a, b) ends in closed time, so it is checked by measuring
  // [a, end) instead of comparing with b.
  check(ok(sum_working_duration(calendar, a, end.value()), "working time of [a, end)") == ab,
        "the addition ends where the working time is used up");
}

void check_searches(const PlenvoraCalendar& calendar, const Instant& a, const Instant& b,
                    const std::vector<PlenvoraStateWindow>& segments) {
  const std::optional<Instant> next = ok(search_next_open_time(calendar, a, b), "next open time");
  std::optional<Instant> expected;
  const auto open = std::find_if(segments.begin(), segments.end(),
                                 [](const PlenvoraStateWindow& s) { return s.capacity > 0; });
  if (open != segments.end()) expected = open->window.start;
  check(next == expected, "the next open time is the first working instant");
}

void check_timeline(const PlenvoraCalendar& calendar, const PlenvoraCalendar& other,
                    const std::vector<Instant>& points, FuzzInput& in) {
  const Instant& start = points.front();
  const Instant& end = points.back();
  const PlenvoraTimeline timeline = ok(compile_timeline(calendar, start, end), "compile");
  // The batch holds the two compiled timelines in this order, so index 0 of its answers belongs to
  // calendar and index 1 to other.
  const PlenvoraTimelineBatch batch{timeline, ok(compile_timeline(other, start, end), "compile")};
  for (const Instant& t : points) {
    if (!(t < end)) break;
    check(ok(next_batch_capacity(timeline, t), "timeline capacity") == capacity_at(calendar, t),
          "a timeline answers the capacity like its calendar");
    const std::vector<std::int32_t> capacities = ok(collect_batch_capacities(batch, t), "batch");
    check(capacities.size() == 2 && capacities[0] == capacity_at(calendar, t) &&
              capacities[1] == capacity_at(other, t),
          "a batch answers the capacities like its calendars");
  }
  const std::size_t i = in.below(static_cast<std::uint32_t>(points.size()));
  // i falls in [0, size) and j in [i, size), so points[i] <= points[j] and the slice stays within
  // the compiled range; i == j gives an empty slice.
  const std::size_t j = i + in.below(static_cast<std::uint32_t>(points.size() - i));
  check(ok(slice_timeline(timeline, points[i], points[j]), "slice") ==
            ok(build_capacity_timeline(calendar, points[i], points[j]), "timeline"),
        "a slice equals the calendar's timeline of the range");
  // A half-hour multiple from 0 to 99.5 hours. below(200) draws one byte, and a value of 3 gives
  // 5400 seconds.
  const Duration duration = Duration::from_seconds(1800 * in.below(200));
  // capacity() draws 0 to 4, so the minimum is 1 to 5 and a slot always needs open time.
  const std::int32_t minimum = 1 + in.capacity();
  const Result<std::optional<TimeWindow>> slot =
      search_first_slot(calendar, points[i], duration, minimum, end);
  const Result<std::optional<TimeWindow>> compiled =
      find_timeline_slot(timeline, points[i], duration, minimum, end);
  check(ok(slot, "first slot") == ok(compiled, "timeline slot"),
        "a timeline finds the calendar's first slot");
}

void run(FuzzInput& in) {
  // This must come first, since every instant and window drawn afterwards is placed relative to
  // the base and span it sets.
  in.choose_base();
  const PlenvoraCalendar calendar = in.calendar();
  const PlenvoraCalendar other = in.calendar();
  std::vector<Instant> points;
  // 2 + below(6) gives 2 to 7 points, which may repeat.
  for (std::uint32_t n = 2 + in.below(6); n > 0; --n) points.push_back(in.instant());
  // Sorting makes front and back the smallest and largest points, so [start, end] spans every
  // point.
  std::sort(points.begin(), points.end());
  const Instant& start = points.front();
  const Instant& end = points.back();
  const std::vector<PlenvoraStateWindow> segments =
      ok(build_capacity_timeline(calendar, start, end), "timeline");
  check_cover(segments, start, end);
  check_capacity(calendar, points, segments);
  check_working_time(calendar, start, points[points.size() / 2], end);
  check_searches(calendar, start, end, segments);
  check_timeline(calendar, other, points, in);
}

}  // namespace
}  // namespace plenvora

// This is the libFuzzer entry point. A broken check aborts inside run, while an EngineFault is
// caught in run_input, so every input that finishes returns 0.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  plenvora::run_input(data, size, plenvora::run);
  return 0;
}
