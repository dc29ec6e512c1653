#include "engine/work_search.h"

#include <algorithm>
#include <cmath>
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

// The windows (sorted, disjoint) cut at the given instants (sorted), so that none spans one.
std::vector<TimeWindow> cut_windows(const std::vector<TimeWindow>& windows,
                                    const std::vector<Instant>& cuts) {
  std::vector<TimeWindow> pieces;
  pieces.reserve(windows.size() + cuts.size());
  auto cut = cuts.begin();
  for (const TimeWindow& w : windows) {
    Instant from = w.start;
    for (; cut != cuts.end() && *cut < w.end; ++cut) {
      if (from < *cut) {
        pieces.push_back({from, *cut});
        from = *cut;
      }
    }
    pieces.push_back({from, w.end});
  }
  return pieces;
}

// How many chunks the walk evaluates next: as many as the working time found in those evaluated
// so far suggests the rest needs, at least one and at most twice as many as so far, so that the
// walk evaluates at most about twice the chunks it uses. Only the cost depends on it.
std::size_t next_run_length(std::size_t evaluated, const Duration& found,
                            const Duration& remaining) {
  if (found.is_zero()) return 2 * evaluated;
  const auto seconds = [](const Duration& d) {
    return static_cast<double>(d.seconds) + d.nanos * 1e-9;
  };
  const double chunks = static_cast<double>(evaluated);
  const double needed = std::ceil(chunks * seconds(remaining) / seconds(found));
  return static_cast<std::size_t>(std::clamp(needed, 1.0, 2.0 * chunks));
}

// Walks the working windows from start, handing each piece of working time taken to `take`,
// until `duration` (positive) is used up, and answers the instant where that happens. Runs of
// consecutive chunks are evaluated at once, and their windows cut where each chunk ends, so the
// pieces are those of evaluating one chunk after the other.
template <class Take>
Result<Instant> walk_working_time(const PlenvoraCalendar& calendar, const Instant& start,
                                  const Duration& duration, const Instant& search_until,
                                  Take take) {
  Duration remaining = duration;
  // Without overlap each chunk begins where the one before ends.
  SearchChunks chunks(start, search_until, Duration::zero());
  std::size_t evaluated = 0;
  std::size_t run_length = 1;
  std::vector<Instant> cuts;
  while (std::optional<TimeWindow> run = chunks.next()) {
    cuts.clear();
    for (std::size_t i = 1; i < run_length; ++i) {
      const std::optional<TimeWindow> chunk = chunks.next();
      if (!chunk) break;
      cuts.push_back(chunk->start);
      run->end = chunk->end;
    }
    for (const TimeWindow& w : cut_windows(chunk_windows(calendar, *run, 1), cuts)) {
      const Duration length = w.length();
      // A window within one leap second read from text has no length by arithmetic.
      const Duration taken = std::min(remaining, length);
      if (Duration::zero() < taken) take(w.start, taken);
      if (remaining <= length) return w.start + remaining;
      remaining = remaining - length;
    }
    evaluated += cuts.size() + 1;
    run_length = next_run_length(evaluated, duration - remaining, remaining);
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
