#pragma once

#include <optional>

#include "engine/calendar.h"

namespace plenvora {

// The working time of a simple calendar in [start, end), start before end, found without
// evaluating the whole range: the weekly rules repeat every week, so between the bounds of the
// one-off items in the range the working time follows from one week's windows, and the cost
// grows with those items, not with the days. Nothing when an instant or rule time involved
// carries a leap second, or when the range comes within a week of the start of the date range or
// reaches its last date; the caller then evaluates the range.
std::optional<Duration> sum_simple_working_duration(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Instant& end);

// Where the working time counted from a start is used up: nothing when the search end comes first.
struct WorkEnd {
  std::optional<Instant> end;
};

// The earliest instant t at which the working time in [start, t) of a simple calendar reaches
// duration (above 0), found the same way as sum_simple_working_duration: whole weeks of rules at
// once between the bounds of the one-off items. The answer says when the
// duration does not fit before search_until (after start). Nothing when an instant or rule time
// involved carries a leap second, or when the range comes within a week of the start of the date
// range or reaches its last date; the caller then walks the range.
std::optional<WorkEnd> advance_simple_working_time(const PlenvoraCalendar& calendar,
                                                   const Instant& start, const Duration& duration,
                                                   const Instant& search_until);

}  // namespace plenvora
