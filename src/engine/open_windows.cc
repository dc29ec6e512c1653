#include "engine/open_windows.h"

#include <algorithm>

#include "engine/capacity.h"
#include "engine/repeating_week.h"

namespace plenvora {
namespace {

// The windows that open the calendar within the range, and the breaks that cut them. Where the
// rules give one state the whole week, the breaks cut only what the one-off items open, so the
// rules are not expanded day by day: rules open throughout open the whole range, and where they
// never open, the breaks are expanded over the open items alone. A long range then costs its
// items, not its days.
void collect_opening(const PlenvoraCalendar& calendar, const ItemIndex& index,
                     const TimeWindow& range, std::vector<TimeWindow>& opening,
                     std::vector<TimeWindow>& closing) {
  const bool repeats = weeks_repeat(calendar, range);
  const std::vector<WeekSpan>& week = working_week(calendar);
  if (repeats && !week.empty() && one_state(week)) {
    opening.push_back(range);
    return;
  }
  const bool never_by_rules = repeats && week.empty();
  if (!never_by_rules) opening = expand_weekly_rules(calendar.open_rules, range);
  extend_clipped_items(opening, index, ItemEffect::kOpen, range);
  if (!never_by_rules) {
    closing = expand_weekly_rules(calendar.break_rules, range);
    return;
  }
  for (const TimeWindow& open : opening) {
    const std::vector<TimeWindow> breaks = expand_weekly_rules(calendar.break_rules, open);
    closing.insert(closing.end(), breaks.begin(), breaks.end());
  }
}

}  // namespace

// A closing window only cuts from its start on, and those after it start no earlier, so what lies
// before it is final: one sweep per opening window cuts them all. Closing windows that end at or
// before an opening window's start, or start at or after its end, leave it whole and are not
// visited.
std::vector<TimeWindow> cut_windows(const std::vector<TimeWindow>& opening,
                                    const std::vector<TimeWindow>& closing) {
  // reach[i]: the latest end among closing[0..i], so it never decreases.
  std::vector<Instant> reach;
  reach.reserve(closing.size());
  for (const TimeWindow& c : closing) {
    reach.push_back(reach.empty() ? c.end : std::max(reach.back(), c.end));
  }
  std::vector<TimeWindow> out;
  out.reserve(opening.size());
  for (const TimeWindow& open : opening) {
    Instant cursor = open.start;
    auto first = std::upper_bound(reach.begin(), reach.end(), open.start) - reach.begin();
    for (auto c = closing.begin() + first; c != closing.end() && c->start < open.end; ++c) {
      if (cursor < c->start) out.push_back({cursor, c->start});
      cursor = std::max(cursor, c->end);
      if (!(cursor < open.end)) break;
    }
    if (cursor < open.end) out.push_back({cursor, open.end});
  }
  return out;
}

std::vector<TimeWindow> expand_weekly_rules(const std::vector<PlenvoraWeeklyRule>& rules,
                                            const TimeWindow& range) {
  std::vector<TimeWindow> out;
  if (rules.empty()) return out;
  const Date last = range.end.date;
  std::optional<Date> day = range.start.date.previous_day().value_or(range.start.date);
  if (*day <= last) {
    const auto days = static_cast<std::size_t>(last.days - day->days) + 1;
    out.reserve(days * rules.size() / 7 + rules.size());
  }
  for (; day && *day <= last; day = day->next_day()) {
    const std::uint8_t weekday = day->weekday();
    for (const PlenvoraWeeklyRule& rule : rules) {
      if (rule.day != weekday) continue;
      if (auto w = clip(rule_window_on(rule, *day), range)) out.push_back(*w);
    }
  }
  sort_windows(out);
  return out;
}

void extend_clipped_items(std::vector<TimeWindow>& target, const ItemIndex& index,
                          ItemEffect effect, const TimeWindow& range) {
  index.overlapping(effect, range.start, range.end,
                    [&](const IndexedItem& item) { target.push_back(*clip(item.window, range)); });
}

std::vector<TimeWindow> collect_open_windows(const PlenvoraCalendar& calendar,
                                             const TimeWindow& range) {
  const ItemIndex& index = indexed_items(calendar);
  std::vector<TimeWindow> opening;
  std::vector<TimeWindow> closing;
  collect_opening(calendar, index, range, opening, closing);
  extend_clipped_items(closing, index, ItemEffect::kClosed, range);
  sort_windows(closing);
  return normalize_windows(cut_windows(opening, closing));
}

}  // namespace plenvora
