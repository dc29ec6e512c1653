#pragma once

#include <cstdint>
#include <vector>

#include "engine/calendar.h"

namespace plenvora {

// The windows that weekly rules give within the range: clipped, non-empty, sorted by start then
// end, not merged. Overnight rules contribute their morning part from the day before the range.
std::vector<TimeWindow> expand_weekly_rules(const std::vector<PlenvoraWeeklyRule>& rules,
                                            const TimeWindow& range);

// What remains of each opening window once every closing window (sorted by start) is cut out of
// it, in opening order; not merged.
std::vector<TimeWindow> cut_windows(const std::vector<TimeWindow>& opening,
                                    const std::vector<TimeWindow>& closing);

// Appends the window of each indexed item with the effect that reaches into the range, clipped to
// it.
void extend_clipped_items(std::vector<TimeWindow>& target, const ItemIndex& index,
                          ItemEffect effect, const TimeWindow& range);

}  // namespace plenvora
