#pragma once

#include <cstdint>
#include <vector>

#include "engine/calendar.h"
#include "engine/error.h"

namespace plenvora {

// The open windows of a simple calendar within [range.start, range.end), normalised.
// Precondition: the calendar is simple and range.start < range.end.
std::vector<TimeWindow> collect_open_windows(const PlenvoraCalendar& calendar,
                                             const TimeWindow& range);

// The capacity at one instant: 0 where no work is possible. A composite gives the minimum over
// its components.
std::int32_t capacity_at(const PlenvoraCalendar& calendar, const Instant& instant);

// The constant-capacity segments of [start, end): they cover the range without gaps and no two
// neighbours share a capacity. ValueError when end is before start; empty when they are equal.
Result<std::vector<PlenvoraStateWindow>> build_capacity_timeline(const PlenvoraCalendar& calendar,
                                                                 const Instant& start,
                                                                 const Instant& end);

// Whether the weekly rules of every simple calendar in the calendar's member tree together give
// one state the whole week, so that its timeline over the range changes only at the members'
// one-off items and evaluating it costs them, not the days of the range.
bool changes_only_at_items(const PlenvoraCalendar& calendar, const TimeWindow& range);

// The first instant of a non-empty range at which its one-off items leave the calendar a chance
// of capacity, the range's end when there is none; and the end of the last span where they do,
// the range's start when there is none. Found from the items, without expanding any rules; over
// a range too short for that to pay, the range's start and end.
Instant first_that_may_open(const PlenvoraCalendar& calendar, const TimeWindow& range);
Instant last_that_may_open(const PlenvoraCalendar& calendar, const TimeWindow& range);

// The spans of a non-empty range whose capacity is at least the minimum (above 0), normalised.
// Where nothing sets the capacity of a simple calendar they are its open windows or none, found
// without building the timeline.
std::vector<TimeWindow> collect_windows_at_capacity(const PlenvoraCalendar& calendar,
                                                    const TimeWindow& range,
                                                    std::int32_t minimum_capacity);

}  // namespace plenvora
