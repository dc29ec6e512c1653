#pragma once

#include <vector>

#include "engine/calendar.h"

namespace plenvora {

// The spans of a non-empty range outside which a composite of the given simple calendars has no
// capacity, sorted and disjoint: the range less the time that some member's closed windows or
// Closed entries cover, and, where the members' weeks of rules share no time, only where some
// member's one-off item opens. Gaps shorter than a week are bridged, so that a member's holidays
// do not split the range into days. Found from the items alone, without expanding any rules.
std::vector<TimeWindow> spans_that_may_open(const std::vector<const PlenvoraCalendar*>& members,
                                            const TimeWindow& range);

// Whether a range is long enough for the spans to pay: over one of less than four weeks,
// evaluating the members costs less than looking up every member's items to find them.
bool spans_worth_finding(const TimeWindow& range);

}  // namespace plenvora
