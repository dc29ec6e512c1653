#pragma once

#include <vector>

#include "engine/time_window.h"

namespace plenvora {

// Whether the windows cover [target.start, target.end) without a gap. The windows are sorted by
// start and then end, merged and non-empty (normalize_windows). Precondition: target.start <
// target.end, so an empty list covers nothing.
bool covers_without_gap(const std::vector<TimeWindow>& windows, const TimeWindow& target) noexcept;

}  // namespace plenvora
