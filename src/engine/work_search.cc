#include "engine/work_search.h"

#include <algorithm>
#include <string>

#include "engine/range_queries.h"
#include "engine/working_duration.h"

namespace plenvora {
namespace {

constexpr Duration kWeek = Duration::from_seconds(604'800);
// Below this overlap a chunk is 7 days long and the next one starts 7 days less the overlap later.
// From it on that step would shrink without bound as the overlap nears 7 days, so the chunks grow
// instead: the step is the larger of 7 days and the overlap, and a chunk is the overlap plus the
// step. Consecutive chunks thus always share the overlap, each is longer than it, and the work of
// a search stays proportional to its range.
constexpr Duration kGrowingOverlap = Duration::from_seconds(302'400);

Instant search_end(const Instant& start, const std::optional<Instant>& search_until) {
  return search_until ? *search_until : start + kDefaultSearchSpan;
}

// The chunks of split_search_range, made one at a time, so that a search that ends in its first
// chunks does not pay for the rest of a range that may be years long.
class SearchChunks {
 public:
  SearchChunks(const Instant& start, const Instant& search_until, const Duration& overlap)
      : cursor_(start), until_(search_until), done_(!(start < search_until)) {
    if (done_) return;
    // An overlap as long as the whole range gives one chunk either way; capping it there keeps
    // the chunk length within the duration bound.
    const Duration shared = std::min(overlap, search_until - start);
    step_ = shared < kGrowingOverlap ? kWeek - shared : std::max(kWeek, shared);
    length_ = shared + step_;
  }

  // The next chunk, or nothing after the last.
  std::optional<TimeWindow> next() {
    if (done_) return std::nullopt;
    if (until_ - cursor_ <= length_) {
      done_ = true;
      return TimeWindow{cursor_, until_};
    }
    const TimeWindow chunk{cursor_, cursor_ + length_};
    // The chunk ends before the search end, so the next start, earlier still, is representable.
    cursor_ = cursor_ + step_;
    return chunk;
  }

 private:
  Instant cursor_;
  Instant until_;
  Duration step_{};
  Duration length_{};
  bool done_;
};

// The working windows of one chunk for a capacity threshold. A chunk is never empty and the
// threshold is positive, so the evaluation cannot fail.
std::vector<TimeWindow> chunk_windows(const PlenvoraCalendar& calendar, const TimeWindow& chunk,
                                      std::int32_t minimum_capacity) {
  return collect_capacity_windows(calendar, chunk.start, chunk.end, minimum_capacity).value();
}

// Walks the working windows from start, handing each piece of working time taken to `take`,
// until `duration` (positive) is used up, and answers the instant where that happens.
template <class Take>
Result<Instant> walk_working_time(const PlenvoraCalendar& calendar, const Instant& start,
                                  const Duration& duration, const Instant& search_until,
                                  Take take) {
  Duration remaining = duration;
  SearchChunks chunks(start, search_until, Duration::zero());
  while (const std::optional<TimeWindow> chunk = chunks.next()) {
    for (const TimeWindow& w : chunk_windows(calendar, *chunk, 1)) {
      const Duration length = w.length();
      // A window within one leap second read from text has no length by arithmetic.
      const Duration taken = std::min(remaining, length);
      if (Duration::zero() < taken) take(w.start, taken);
      if (remaining <= length) return w.start + remaining;
      remaining = remaining - length;
    }
  }
  return runtime_error(std::string(kWorkNotFound));
}

}  // namespace

std::vector<TimeWindow> split_search_range(const Instant& start, const Instant& search_until,
                                           const Duration& overlap) {
  std::vector<TimeWindow> chunks;
  SearchChunks pending(start, search_until, overlap);
  while (const std::optional<TimeWindow> chunk = pending.next()) chunks.push_back(*chunk);
  return chunks;
}

Result<std::optional<TimeWindow>> search_first_slot(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Duration& duration,
                                                    std::int32_t minimum_capacity,
                                                    const std::optional<Instant>& search_until) {
  if (duration.is_negative()) return value_error(std::string(kNegativeDuration));
  if (minimum_capacity <= 0) return value_error(std::string(kCapacityNotPositive));
  SearchChunks chunks(start, search_end(start, search_until), duration);
  while (const std::optional<TimeWindow> chunk = chunks.next()) {
    for (const TimeWindow& w : chunk_windows(calendar, *chunk, minimum_capacity)) {
      if (duration.is_zero()) return std::optional<TimeWindow>(TimeWindow{w.start, w.start});
      if (w.length() >= duration)
        return std::optional<TimeWindow>(TimeWindow{w.start, w.start + duration});
    }
  }
  return std::optional<TimeWindow>();
}

Result<Instant> advance_work_duration(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Duration& duration,
                                      const std::optional<Instant>& search_until) {
  if (duration.is_negative()) return value_error(std::string(kNegativeDuration));
  if (duration.is_zero()) return start;
  const Instant until = search_end(start, search_until);
  if (start < until && !calendar.is_composite()) {
    if (const std::optional<WorkEnd> found =
            advance_simple_working_time(calendar, start, duration, until)) {
      if (found->end) return *found->end;
      return runtime_error(std::string(kWorkNotFound));
    }
  }
  return walk_working_time(calendar, start, duration, until,
                           [](const Instant&, const Duration&) {});
}

Result<WorkingTimeTrace> build_work_trace(const PlenvoraCalendar& calendar, const Instant& start,
                                          const Duration& duration,
                                          const std::optional<Instant>& search_until) {
  if (duration.is_negative()) return value_error(std::string(kNegativeDuration));
  WorkingTimeTrace trace{start, duration, start, {}};
  if (duration.is_zero()) return trace;
  Result<Instant> result =
      walk_working_time(calendar, start, duration, search_end(start, search_until),
                        [&](const Instant& from, const Duration& taken) {
                          trace.steps.push_back({{from, from + taken}, taken});
                        });
  if (!result.ok()) return std::move(result).error();
  trace.result = result.value();
  return trace;
}

Result<std::optional<Instant>> search_next_open_time(const PlenvoraCalendar& calendar,
                                                     const Instant& start,
                                                     const std::optional<Instant>& search_until) {
  SearchChunks chunks(start, search_end(start, search_until), Duration::zero());
  while (const std::optional<TimeWindow> chunk = chunks.next()) {
    const std::vector<TimeWindow> windows = chunk_windows(calendar, *chunk, 1);
    // Chunks begin at or after start, so a window holding start begins at start.
    if (!windows.empty()) return std::optional<Instant>(windows.front().start);
  }
  return std::optional<Instant>();
}

}  // namespace plenvora
