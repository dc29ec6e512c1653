#pragma once

#include <cstdint>
#include <vector>

#include "engine/calendar.h"
#include "engine/error.h"
#include "engine/time_window.h"

namespace plenvora {

// Whether the windows cover [target.start, target.end) without a gap. The windows are sorted by
// start and then end, merged and non-empty (normalize_windows). Precondition: target.start <
// target.end, so an empty list covers nothing.
bool covers_without_gap(const std::vector<TimeWindow>& windows, const TimeWindow& target) noexcept;

// ValueError "Required capacity must be positive." for a minimum below 1.
Status check_required_capacity(std::int32_t minimum_capacity);

// Whether the capacity stays at least the minimum throughout [start, end). Refuses a minimum
// below 1 first, then an end before start; an empty range is covered without any evaluation.
Result<bool> capacity_covers(const PlenvoraCalendar& calendar, const Instant& start,
                             const Instant& end, std::int32_t minimum_capacity);

}  // namespace plenvora
