#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/calendar.h"
#include "engine/week_spans.h"

namespace plenvora {

bool has_leap_second(const Instant& t);

// The midnight that starts the week of an instant.
Instant week_anchor(const Instant& start);

// Whether one week of a simple calendar's rules stands for every week of the range: no instant or
// rule time carries a leap second, and the range keeps a week away from the start of the date
// range and ends before its last date.
bool weeks_repeat(const PlenvoraCalendar& calendar, const TimeWindow& range);

// Whether a simple calendar's rules alone decide its open windows within the range, one week of
// them standing for every week: weeks_repeat holds and no one-off item reaches into the range.
bool rules_decide(const PlenvoraCalendar& calendar, const TimeWindow& range);

// The open spans of a week of a simple calendar's rules, breaks cut out: sorted and disjoint, and
// only the ends of a week can touch.
std::vector<WeekSpan> working_week(const PlenvoraCalendar& calendar);

// The time two weeks of sorted, disjoint spans share, sorted and disjoint.
std::vector<WeekSpan> intersect_weeks(const std::vector<WeekSpan>& a,
                                      const std::vector<WeekSpan>& b);

// The spans of a week repeated every week from the week that holds range.start, clipped to the
// range and normalised.
std::vector<TimeWindow> repeat_week(const std::vector<WeekSpan>& week, const TimeWindow& range);

}  // namespace plenvora
