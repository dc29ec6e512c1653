#include "engine/repeating_week.h"

#include <algorithm>

namespace plenvora {
namespace {

std::int64_t nanos_of(const TimeOfDay& t) {
  return static_cast<std::int64_t>(t.seconds) * kNanosPerSecond + t.nanos;
}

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
    index.overlapping(effect, range.start, range.end, [&](const IndexedItem&) { found = true; });
  }
  return found;
}

}  // namespace

std::vector<WeekSpan> week_spans(const std::vector<PlenvoraWeeklyRule>& rules) {
  std::vector<WeekSpan> spans;
  spans.reserve(rules.size() + 1);
  for (const PlenvoraWeeklyRule& rule : rules) {
    if (rule.day > 6) continue;  // matches no weekday
    const std::int64_t day = rule.day * kDayNanos;
    const std::int64_t start = day + nanos_of(rule.start);
    const std::int64_t end = (rule.start < rule.end ? day : day + kDayNanos) + nanos_of(rule.end);
    spans.emplace_back(start, std::min(end, kWeekNanos));
    if (end > kWeekNanos) spans.emplace_back(0, end - kWeekNanos);
  }
  std::sort(spans.begin(), spans.end());
  std::size_t kept = 0;
  for (const WeekSpan& span : spans) {
    if (kept > 0 && span.first <= spans[kept - 1].second) {
      spans[kept - 1].second = std::max(spans[kept - 1].second, span.second);
    } else {
      spans[kept++] = span;
    }
  }
  spans.resize(kept);
  return spans;
}

std::vector<WeekSpan> cut_breaks(const std::vector<WeekSpan>& open,
                                 const std::vector<WeekSpan>& breaks) {
  // Both lists are sorted and disjoint: walk them together, cutting each break out.
  std::vector<WeekSpan> out;
  out.reserve(open.size() + breaks.size());
  auto next_break = breaks.begin();
  for (const auto& [start, end] : open) {
    std::int64_t from = start;
    while (next_break != breaks.end() && next_break->second <= from) ++next_break;
    for (auto b = next_break; b != breaks.end() && b->first < end; ++b) {
      if (from < b->first) out.emplace_back(from, b->first);
      from = std::max(from, b->second);
    }
    if (from < end) out.emplace_back(from, end);
  }
  return out;
}

Instant week_anchor(const Instant& start) {
  return at(Date{start.date.days - start.date.weekday()}, TimeOfDay{0, 0});
}

// On the last date an overnight rule has no next day to run into, so that week differs.
bool range_repeats(const TimeWindow& range) {
  const std::int32_t anchor_days = week_anchor(range.start).date.days;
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

std::vector<WeekSpan> working_week(const PlenvoraCalendar& calendar) {
  std::vector<WeekSpan> open = week_spans(calendar.open_rules);
  if (calendar.break_rules.empty()) return open;
  return cut_breaks(open, week_spans(calendar.break_rules));
}

void intersect_weeks(const std::vector<WeekSpan>& a, const std::vector<WeekSpan>& b,
                     std::vector<WeekSpan>& out) {
  out.clear();
  auto i = a.begin();
  auto j = b.begin();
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
