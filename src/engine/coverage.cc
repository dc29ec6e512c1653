/*
 * Answers whether a calendar keeps at least a minimum capacity over a whole range. capacity_covers
 * checks the minimum and then the range, asks collect_capacity_windows for the windows that meet
 * the minimum, and lets covers_without_gap walk them from the range start.
 */
#include "engine/coverage.h"

#include <string>

#include "engine/range_queries.h"

namespace plenvora {

bool covers_without_gap(const std::vector<TimeWindow>& windows, const TimeWindow& target) noexcept {
  // The cursor is the first instant not yet covered. For windows [1,3) and [2,5) over target
  // [1,4), it moves 1→3→5 and answers true; a next window starting at 4 while the cursor is at 3
  // leaves a gap, so the answer is false.
  Instant cursor = target.start;
  for (const TimeWindow& w : windows) {
    if (w.start > cursor) return false;
    if (w.end > cursor) cursor = w.end;
    if (cursor >= target.end) return true;
  }
  return cursor >= target.end;
}

Status check_required_capacity(std::int32_t minimum_capacity) {
  if (minimum_capacity < 1) return value_error(std::string(kCapacityNotPositive));
  return {};
}

Result<bool> capacity_covers(const PlenvoraCalendar& calendar, const Instant& start,
                             const Instant& end, std::int32_t minimum_capacity) {
  if (Status checked = check_required_capacity(minimum_capacity); !checked.ok()) {
    return std::move(checked).error();
  }
  if (end < start) return value_error(std::string(kEndBeforeStart));
  // Returns before any windows are collected.
  if (start == end) return true;
  Result<std::vector<TimeWindow>> windows =
      collect_capacity_windows(calendar, start, end, minimum_capacity);
  if (!windows.ok()) return std::move(windows).error();
  return covers_without_gap(windows.value(), {start, end});
}

}  // namespace plenvora
