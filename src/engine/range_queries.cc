#include "engine/range_queries.h"

#include <optional>
#include <string>

#include "engine/capacity.h"
#include "engine/working_duration.h"

namespace plenvora {

// Checks the range and capacity arguments, then answers each query from the windows whose capacity
// reaches a minimum. Working time and unavailable time are both read off the windows at capacity
// 1, and a direct sum is tried first for a simple calendar.
Result<std::vector<TimeWindow>> collect_capacity_windows(const PlenvoraCalendar& calendar,
                                                         const Instant& start, const Instant& end,
                                                         std::int32_t minimum_capacity) {
  if (minimum_capacity <= 0) return value_error(std::string(kCapacityNotPositive));
  if (end < start) return value_error(std::string(kEndBeforeStart));
  if (start == end) return std::vector<TimeWindow>{};
  return collect_windows_at_capacity(calendar, {start, end}, minimum_capacity);
}

Result<Duration> sum_working_duration(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end) {
  // The fast path is tried only for a non-empty range of a simple calendar. When it gives no
  // total, or the range is empty or reversed, the capacity windows decide: a reversed range gets
  // their error and an empty one sums to zero.
  if (start < end && !calendar.is_composite()) {
    if (std::optional<Duration> total = sum_simple_working_duration(calendar, start, end)) {
      return *total;
    }
  }
  Result<std::vector<TimeWindow>> working = collect_capacity_windows(calendar, start, end, 1);
  if (!working.ok()) return std::move(working).error();
  Duration total = Duration::zero();
  for (const TimeWindow& w : working.value()) total = total + w.length();
  return total;
}

Result<std::vector<TimeWindow>> collect_unavailable_windows(const PlenvoraCalendar& calendar,
                                                            const Instant& start,
                                                            const Instant& end) {
  if (end < start) return value_error(std::string(kEndBeforeStart));
  std::vector<TimeWindow> out;
  if (start == end) return out;
  // With the range checked, the evaluation cannot fail.
  const std::vector<TimeWindow> working = collect_capacity_windows(calendar, start, end, 1).value();
  out.reserve(working.size() + 1);
  Instant cursor = start;
  // Each gap before a working window is unavailable. For [8, 18) with work at [9, 12) and [13,
  // 17), the result is [8, 9), [12, 13), [17, 18).
  for (const TimeWindow& w : working) {
    if (cursor < w.start) out.push_back({cursor, w.start});
    cursor = std::max(cursor, w.end);
  }
  if (cursor < end) out.push_back({cursor, end});
  return out;
}

}  // namespace plenvora
