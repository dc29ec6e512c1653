#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/weekly_rule.h"

namespace plenvora {

inline constexpr std::int64_t kWeekSeconds = 604'800;
inline constexpr std::int64_t kDayNanos = std::int64_t{86'400} * kNanosPerSecond;
inline constexpr std::int64_t kWeekNanos = 7 * kDayNanos;

// Spans of a week in nanoseconds from its start, Sunday midnight.
using WeekSpan = std::pair<std::int64_t, std::int64_t>;

// The windows of weekly rules within one week, sorted and merged. A Saturday rule running past
// midnight ends in the next week; its morning part is that of the previous week's Saturday,
// which falls at the start of this one.
std::vector<WeekSpan> week_spans(const std::vector<PlenvoraWeeklyRule>& rules);

// What remains of sorted, disjoint open spans once sorted, disjoint breaks are cut out of them.
std::vector<WeekSpan> cut_breaks(const std::vector<WeekSpan>& open,
                                 const std::vector<WeekSpan>& breaks);

}  // namespace plenvora
