#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/time_values.h"

namespace plenvora {

// The half-open span [start, end). Empty when start >= end.
struct TimeWindow {
  Instant start;
  Instant end;

  constexpr bool is_empty() const noexcept { return !(start < end); }
  constexpr bool holds(const Instant& t) const noexcept { return start <= t && t < end; }
  Duration length() const noexcept { return end - start; }

  friend constexpr bool operator==(const TimeWindow&, const TimeWindow&) = default;
};

// One constant-capacity segment of a capacity evaluation; working when capacity > 0.
struct PlenvoraStateWindow {
  TimeWindow window;
  std::int32_t capacity;

  friend constexpr bool operator==(const PlenvoraStateWindow&,
                                   const PlenvoraStateWindow&) = default;
};

// The common part of two windows; nothing when they share no time.
constexpr std::optional<TimeWindow> intersect(const TimeWindow& a, const TimeWindow& b) noexcept {
  const TimeWindow common{std::max(a.start, b.start), std::min(a.end, b.end)};
  if (common.is_empty()) return std::nullopt;
  return common;
}

// The window cut to a range; nothing when what remains is empty.
constexpr std::optional<TimeWindow> clip(const TimeWindow& window,
                                         const TimeWindow& range) noexcept {
  return intersect(window, range);
}

// Appends [start, end) with its capacity to segments in time order, extending the last segment
// instead when it ends at start with the same capacity.
inline void append_segment(std::vector<PlenvoraStateWindow>& segments, const Instant& start,
                           const Instant& end, std::int32_t capacity) {
  if (!segments.empty() && segments.back().capacity == capacity &&
      segments.back().window.end == start) {
    segments.back().window.end = end;
  } else {
    segments.push_back({{start, end}, capacity});
  }
}

// Sort by start, then end.
void sort_windows(std::vector<TimeWindow>& windows);

// The canonical form: empty windows dropped, sorted, overlapping and touching windows merged.
std::vector<TimeWindow> normalize_windows(std::vector<TimeWindow> windows);

// Capacity filters: the windows of the state windows that pass, in input order (not merged).
std::vector<TimeWindow> keep_positive_capacity(std::vector<PlenvoraStateWindow> states);
std::vector<TimeWindow> keep_capacity_at_least(std::vector<PlenvoraStateWindow> states,
                                               std::int32_t minimum);
std::vector<TimeWindow> keep_timeline_capacity_at_least(std::vector<PlenvoraStateWindow> states,
                                                        std::int32_t minimum);
std::vector<TimeWindow> keep_zero_capacity(std::vector<PlenvoraStateWindow> states);

// The total length of the state windows with capacity above 0, added in order. A sum past the
// duration bound is a fault.
Duration working_duration(const std::vector<PlenvoraStateWindow>& states);

}  // namespace plenvora
