#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/error.h"

namespace plenvora {

inline constexpr std::string_view kCapacityNotPositive = "Required capacity must be positive.";

// The spans of [start, end) whose capacity is at least the minimum, normalised. Refuses a minimum
// below 1 first, then an end before start.
Result<std::vector<TimeWindow>> collect_capacity_windows(const PlenvoraCalendar& calendar,
                                                         const Instant& start, const Instant& end,
                                                         std::int32_t minimum_capacity);

// The working time in [start, end): the total length of its spans with capacity above 0.
Result<Duration> sum_working_duration(const PlenvoraCalendar& calendar, const Instant& start,
                                      const Instant& end);

// The spans of [start, end) without work (closed, or open with capacity 0): sorted, disjoint and
// not touching.
Result<std::vector<TimeWindow>> collect_unavailable_windows(const PlenvoraCalendar& calendar,
                                                            const Instant& start,
                                                            const Instant& end);

}  // namespace plenvora
