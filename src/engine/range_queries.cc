#include "engine/range_queries.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/capacity.h"
#include "engine/working_duration.h"

namespace plenvora {
namespace {

bool sets_capacity_within(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  return std::any_of(
             calendar.capacity_windows.begin(), calendar.capacity_windows.end(),
             [&](const PlenvoraCapacityWindow& c) { return clip(c.window, range).has_value(); }) ||
         std::any_of(calendar.entries.begin(), calendar.entries.end(), [&](const PlenvoraEntry& e) {
           return e.kind == kEntryCapacity && clip(e.window, range).has_value();
         });
}

}  // namespace

Result<std::vector<TimeWindow>> collect_capacity_windows(const PlenvoraCalendar& calendar,
                                                         const Instant& start, const Instant& end,
                                                         std::int32_t minimum_capacity) {
  if (minimum_capacity <= 0) return value_error(std::string(kCapacityNotPositive));
  // Where nothing sets the capacity of a simple calendar, every open window has the default one.
  if (start < end && !calendar.is_composite() && !sets_capacity_within(calendar, {start, end})) {
    if (calendar.default_capacity < minimum_capacity) return std::vector<TimeWindow>{};
    return collect_open_windows(calendar, {start, end});
  }
  Result<std::vector<PlenvoraStateWindow>> timeline = build_capacity_timeline(calendar, start, end);
  if (!timeline.ok()) return std::move(timeline).error();
  return normalize_windows(keep_capacity_at_least(std::move(timeline).value(), minimum_capacity));
}

Result<Duration> sum_working_duration(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end) {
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
  for (const TimeWindow& w : working) {
    if (cursor < w.start) out.push_back({cursor, w.start});
    cursor = std::max(cursor, w.end);
  }
  if (cursor < end) out.push_back({cursor, end});
  return out;
}

}  // namespace plenvora
