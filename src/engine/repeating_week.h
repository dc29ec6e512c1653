#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/calendar.h"
#include "engine/week_spans.h"

namespace plenvora {

inline bool has_leap_second(const Instant& t) { return t.time.in_leap_second(); }

// The midnight that starts the week of an instant.
Instant week_anchor(const Instant& start);

// Whether one week of rules can stand for every week of the range: neither bound carries a leap
// second, and the range keeps a week away from the start of the date range and ends before its
// last date.
bool range_repeats(const TimeWindow& range);

// Whether one week of a simple calendar's rules stands for every week of the range: the range
// repeats and no rule time carries a leap second.
bool weeks_repeat(const PlenvoraCalendar& calendar, const TimeWindow& range);

// Whether a simple calendar's rules alone decide its open windows within a range that repeats,
// one week of them standing for every week: no rule time carries a leap second and no one-off
// item reaches into the range.
bool rules_decide(const PlenvoraCalendar& calendar, const TimeWindow& range);

// The open spans of a week of a simple calendar's rules, breaks cut out: sorted and disjoint, and
// only the ends of a week can touch. Kept by the calendar until its rules change.
const std::vector<WeekSpan>& working_week(const PlenvoraCalendar& calendar);

// The week of rules that the simple calendars share, when each of their weeks repeats over the
// range; none otherwise. Precondition: at least one calendar.
std::optional<std::vector<WeekSpan>> shared_week(const std::vector<const PlenvoraCalendar*>& simples,
                                                 const TimeWindow& range);

// Whether a week gives one state throughout: no span at all, or one over the whole week.
bool one_state(const std::vector<WeekSpan>& week);

// Into out, emptied first: the time two weeks of sorted, disjoint spans share, sorted and
// disjoint.
void intersect_weeks(const std::vector<WeekSpan>& a, const std::vector<WeekSpan>& b,
                     std::vector<WeekSpan>& out);

// The spans of a week repeated every week from the week that holds range.start, clipped to the
// range and normalised.
std::vector<TimeWindow> repeat_week(const std::vector<WeekSpan>& week, const TimeWindow& range);

}  // namespace plenvora
