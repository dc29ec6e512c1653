#pragma once

#include <vector>

#include "engine/calendar.h"
#include "engine/time_window.h"

namespace plenvora {

// The simple calendars of a calendar's member tree, each once however often it is shared, depth
// first in member order; a simple calendar gives itself. Each member is visited once, so the walk
// costs the number of distinct members at any depth.
std::vector<const PlenvoraCalendar*> distinct_simple_members(const PlenvoraCalendar& calendar);

// The timeline whose capacity is, throughout, the smallest of the given timelines' there, with
// neighbours of equal capacity merged. Merged in pairs, so the cost grows with the number of all
// their segments times the logarithm of the number of timelines.
// Precondition: at least one timeline, each covering the same non-empty range without gaps.
std::vector<PlenvoraStateWindow> merge_minimum_capacity(
    std::vector<std::vector<PlenvoraStateWindow>> timelines);

// The time that every list holds, normalised, found the same way.
// Precondition: at least one list, each normalised.
std::vector<TimeWindow> intersect_window_lists(std::vector<std::vector<TimeWindow>> lists);

}  // namespace plenvora
