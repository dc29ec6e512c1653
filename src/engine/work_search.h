#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/error.h"

namespace plenvora {

inline constexpr std::string_view kNegativeDuration = "Duration cannot be negative.";
inline constexpr std::string_view kWorkNotFound =
    "The requested working duration was not found inside the search range.";

// How far a forward search looks when no search end is given: 1,830 days.
inline constexpr Duration kDefaultSearchSpan = Duration::from_seconds(158'112'000);

// One piece of working time taken: [s, s + duration] with s the start of a working window.
struct WorkingTimeTraceStep {
  TimeWindow window;
  Duration duration;  // > 0

  friend bool operator==(const WorkingTimeTraceStep&, const WorkingTimeTraceStep&) = default;
};

struct WorkingTimeTrace {
  Instant start;
  Duration requested_duration;
  Instant result;
  std::vector<WorkingTimeTraceStep> steps;  // in time order; durations add up to the request

  friend bool operator==(const WorkingTimeTrace&, const WorkingTimeTrace&) = default;
};

// Cuts [start, search_until) into chunks of about 7 days, in time order, consecutive chunks
// sharing the overlap. Every chunk but a last one cut at search_until is longer than the overlap,
// and chunk starts are at least 3.5 days apart. Empty when search_until is not after start.
std::vector<TimeWindow> split_search_range(const Instant& start, const Instant& search_until,
                                           const Duration& overlap);

// The first slot [s, s + duration] at or after start, before the search end, throughout which the
// capacity is at least minimum_capacity; nothing when there is none.
Result<std::optional<TimeWindow>> search_first_slot(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Duration& duration,
                                                    std::int32_t minimum_capacity,
                                                    const std::optional<Instant>& search_until);

// The instant at which `duration` of working time counted from start is used up.
Result<Instant> advance_work_duration(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Duration& duration,
                                      const std::optional<Instant>& search_until);

// advance_work_duration with every piece of working time it takes.
Result<WorkingTimeTrace> build_work_trace(const PlenvoraCalendar& calendar, const Instant& start,
                                          const Duration& duration,
                                          const std::optional<Instant>& search_until);

// The first working instant at or after start, before the search end; nothing when there is none.
Result<std::optional<Instant>> search_next_open_time(const PlenvoraCalendar& calendar,
                                                     const Instant& start,
                                                     const std::optional<Instant>& search_until);

}  // namespace plenvora
