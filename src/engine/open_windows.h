#pragma once

#include <cstdint>
#include <vector>

#include "engine/calendar.h"

namespace plenvora {

// The windows that weekly rules give within the range: clipped, non-empty, sorted by start then
// end, not merged. Overnight rules contribute their morning part from the day before the range.
std::vector<TimeWindow> expand_weekly_rules(const std::vector<PlenvoraWeeklyRule>& rules,
                                            const TimeWindow& range);

// Appends each window clipped to the range, in list order, leaving out those that clip to nothing.
void extend_clipped_windows(std::vector<TimeWindow>& target, const std::vector<TimeWindow>& windows,
                            const TimeWindow& range);

// Appends the window of each entry of exactly this kind, clipped to the range, in list order,
// leaving out those that clip to nothing.
void extend_clipped_entries(std::vector<TimeWindow>& target,
                            const std::vector<PlenvoraEntry>& entries, std::uint8_t kind,
                            const TimeWindow& range);

}  // namespace plenvora
