/*
 * Decides when one week of rules may stand for every week of a range, and lays such a week out
 * over the range. A range qualifies by its bounds and the date limits, and a calendar also by its
 * rule times; rules_decide further needs no one-off item in the range. Week spans are nanosecond
 * offsets from week_anchor's midnight.
 */
#include "engine/repeating_week.h"

#include <algorithm>

namespace plenvora {
namespace {

bool any_leap_second(const std::vector<PlenvoraWeeklyRule>& rules) {
  return std::any_of(rules.begin(), rules.end(), [](const PlenvoraWeeklyRule& r) {
    return r.start.in_leap_second() || r.end.in_leap_second();
  });
}

bool rule_times_repeat(const PlenvoraCalendar& calendar) {
  return !any_leap_second(calendar.open_rules) && !any_leap_second(calendar.break_rules);
}

bool reaches_items(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  const ItemIndex& index = indexed_items(calendar);
  bool found = false;
  for (ItemEffect effect : {ItemEffect::kOpen, ItemEffect::kClosed, ItemEffect::kCapacity}) {
    // Every effect is asked and every match visited, with no early stop; only whether any was seen
    // matters.
    index.overlapping(effect, range.start, range.end, [&](const IndexedItem&) { found = true; });
  }
  return found;
}

}  // namespace

Instant week_anchor(const Instant& start) {
  // Steps back weekday() days: if the start's weekday() is 3, the anchor is midnight three days
  // earlier.
  return at(Date{start.date.days - start.date.weekday()}, TimeOfDay{0, 0});
}

// On the last date an overnight rule has no next day to run into, so that week differs.
bool range_repeats(const TimeWindow& range) {
  const std::int32_t anchor_days = week_anchor(range.start).date.days;
  // The day before the anchor and eight days after it must be valid dates, and the range's end
  // date must have a next day.
  return anchor_days - 1 >= Date::kMinDays && anchor_days + 8 <= Date::kMaxDays &&
         range.end.date.days < Date::kMaxDays && !has_leap_second(range.start) &&
         !has_leap_second(range.end);
}

bool weeks_repeat(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  return range_repeats(range) && rule_times_repeat(calendar);
}

bool rules_decide(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  return rule_times_repeat(calendar) && !reaches_items(calendar, range);
}

const std::vector<WeekSpan>& working_week(const PlenvoraCalendar& calendar) {
  return kept_rule_patterns(calendar).rules.spans();
}

std::optional<std::vector<WeekSpan>> shared_week(const std::vector<const PlenvoraCalendar*>& simples,
                                                 const TimeWindow& range) {
  if (!weeks_repeat(*simples.front(), range)) return std::nullopt;
  std::vector<WeekSpan> shared = working_week(*simples.front());
  std::vector<WeekSpan> scratch;
  // Each further calendar narrows the shared week, and the two buffers are swapped so both are
  // reused. A single calendar that does not repeat makes the whole answer none.
  for (auto it = simples.begin() + 1; it != simples.end(); ++it) {
    if (!weeks_repeat(**it, range)) return std::nullopt;
    intersect_weeks(shared, working_week(**it), scratch);
    std::swap(shared, scratch);
  }
  return shared;
}

bool one_state(const std::vector<WeekSpan>& week) {
  return week.empty() || (week.size() == 1 && week.front() == WeekSpan{0, kWeekNanos});
}

void intersect_weeks(const std::vector<WeekSpan>& a, const std::vector<WeekSpan>& b,
                     std::vector<WeekSpan>& out) {
  out.clear();
  auto i = a.begin();
  auto j = b.begin();
  // The span that ends first cannot meet anything later in the other week. With a = [0, 10), [20,
  // 30) and b = [5, 25), [5, 10) is kept and i moves on. Then [20, 25) is kept, and since 30 is
  // not below 25, j moves on and the loop ends.
  while (i != a.end() && j != b.end()) {
    const std::int64_t from = std::max(i->first, j->first);
    const std::int64_t to = std::min(i->second, j->second);
    if (from < to) out.emplace_back(from, to);
    if (i->second < j->second) {
      ++i;
    } else {
      ++j;
    }
  }
}

std::vector<TimeWindow> repeat_week(const std::vector<WeekSpan>& week, const TimeWindow& range) {
  const Instant anchor = week_anchor(range.start);
  // The week that holds range.end, and where in it the range ends. Only what lies before the end
  // is made, so no instant beyond it is ever computed.
  const Duration length = range.end - anchor;
  const std::int64_t last_week = length.seconds / kWeekSeconds;
  const std::int64_t end_in_last =
      (length.seconds - last_week * kWeekSeconds) * kNanosPerSecond + length.nanos;
  std::vector<TimeWindow> out;
  for (std::int64_t k = 0; k <= last_week; ++k) {
    for (auto [from, to] : week) {
      if (k == last_week) {
        // Spans are sorted, so in the last week the first one starting at or after the range's end
        // ends the loop, and the rest are cut at that end.
        if (from >= end_in_last) break;
        to = std::min(to, end_in_last);
      }
      const Instant end = anchor + make_duration(k * kWeekSeconds, to);
      if (!(range.start < end)) continue;
      const Instant start = std::max(range.start, anchor + make_duration(k * kWeekSeconds, from));
      // A window that runs to the end of a week goes on in the next one.
      if (!out.empty() && out.back().end == start) {
        out.back().end = end;
      } else {
        out.push_back({start, end});
      }
    }
  }
  return out;
}

}  // namespace plenvora
