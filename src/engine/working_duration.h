#pragma once

#include <optional>

#include "engine/calendar.h"

namespace plenvora {

// The working time of a simple calendar in [start, end), start before end, found without
// evaluating the whole range: the weekly rules repeat every week, so outside the spans of
// one-off opening and capacity items their working time follows from one week's windows, less
// the closed windows. Nothing when the items leave many such spans, when an instant or rule time
// involved carries a leap second, or when the range comes within a week of the start of the date
// range or reaches its last date; the caller then evaluates the range.
std::optional<Duration> sum_simple_working_duration(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Instant& end);

}  // namespace plenvora
