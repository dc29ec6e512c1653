#include "engine/capacity.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "engine/active_set.h"
#include "engine/composite_merge.h"
#include "engine/composite_spans.h"
#include "engine/repeating_week.h"

namespace plenvora {
namespace {

// A capacity window or Capacity entry clipped to the evaluated range. Items are numbered in
// definition order, so a larger index is a later-defined item.
struct CapacityItem {
  Instant start;
  Instant end;
  std::uint64_t index;
  std::int32_t capacity;
};

// Where an item begins (flag 1) or ends (flag 0).
struct BoundaryEvent {
  std::uint64_t index;
  Instant instant;
  std::uint8_t flag;
};

// Instant, then ends before starts, then index.
bool event_before(const BoundaryEvent& a, const BoundaryEvent& b) {
  if (a.instant != b.instant) return a.instant < b.instant;
  if (a.flag != b.flag) return a.flag < b.flag;
  return a.index < b.index;
}

bool any_rule_matches(const std::vector<PlenvoraWeeklyRule>& rules, const Instant& t) {
  return std::any_of(rules.begin(), rules.end(),
                     [&](const PlenvoraWeeklyRule& r) { return rule_holds(r, t); });
}

bool any_item_holds(const ItemIndex& index, ItemEffect effect, const Instant& t) {
  bool found = false;
  index.holding(effect, t, [&](const IndexedItem&) { found = true; });
  return found;
}

std::int32_t simple_capacity_at(const PlenvoraCalendar& calendar, const Instant& t) {
  const ItemIndex& index = indexed_items(calendar);
  const bool opened =
      any_rule_matches(calendar.open_rules, t) || any_item_holds(index, ItemEffect::kOpen, t);
  if (!opened) return 0;
  if (any_rule_matches(calendar.break_rules, t) || any_item_holds(index, ItemEffect::kClosed, t)) {
    return 0;
  }
  std::optional<IndexedItem> last;
  index.holding(ItemEffect::kCapacity, t, [&](const IndexedItem& item) {
    if (!last || takes_precedence(item, *last)) last = item;
  });
  return last ? last->capacity : calendar.default_capacity;
}

// The composite capacity: the minimum over the simple calendars, ending at the first 0.
std::int32_t minimum_capacity_at(const std::vector<const PlenvoraCalendar*>& simples,
                                 const Instant& t) {
  std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
  for (const PlenvoraCalendar* simple : simples) {
    const std::int32_t capacity = simple_capacity_at(*simple, t);
    if (capacity == 0) return 0;
    minimum = std::min(minimum, capacity);
  }
  return minimum;
}

void sort_unique(std::vector<Instant>& points) {
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
}

// The capacity items that reach into the range, clipped, numbered in precedence order.
std::vector<CapacityItem> collect_capacity_items(const PlenvoraCalendar& calendar,
                                                 const TimeWindow& range) {
  std::vector<IndexedItem> found;
  indexed_items(calendar).overlapping(
      ItemEffect::kCapacity, range.start, range.end,
      [&](const IndexedItem& item) { found.push_back(item); });
  std::sort(found.begin(), found.end(),
            [](const IndexedItem& a, const IndexedItem& b) { return takes_precedence(b, a); });
  std::vector<CapacityItem> items;
  items.reserve(found.size());
  for (const IndexedItem& item : found) {
    const TimeWindow w = *clip(item.window, range);
    items.push_back({w.start, w.end, items.size(), item.capacity});
  }
  return items;
}

// The segments when every open window has the default capacity: the open windows, and 0 between.
std::vector<PlenvoraStateWindow> default_capacity_timeline(const std::vector<TimeWindow>& open,
                                                           const TimeWindow& range,
                                                           std::int32_t capacity) {
  std::vector<PlenvoraStateWindow> out;
  out.reserve(2 * open.size() + 1);
  Instant cursor = range.start;
  for (const TimeWindow& w : open) {
    if (cursor < w.start) append_segment(out, cursor, w.start, 0);
    append_segment(out, w.start, w.end, capacity);
    cursor = w.end;
  }
  if (cursor < range.end) append_segment(out, cursor, range.end, 0);
  return out;
}

// The segments of a simple calendar from its open windows and the capacity items in the range.
std::vector<PlenvoraStateWindow> item_timeline(const PlenvoraCalendar& calendar,
                                               const TimeWindow& range,
                                               const std::vector<TimeWindow>& open,
                                               const std::vector<CapacityItem>& items) {
  std::vector<Instant> points;
  points.reserve(2 + 2 * (open.size() + items.size()));
  points.push_back(range.start);
  points.push_back(range.end);
  for (const TimeWindow& w : open) {
    points.push_back(w.start);
    points.push_back(w.end);
  }
  std::vector<BoundaryEvent> events;
  events.reserve(2 * items.size());
  for (const CapacityItem& item : items) {
    points.push_back(item.start);
    points.push_back(item.end);
    events.push_back({item.index, item.start, 1});
    events.push_back({item.index, item.end, 0});
  }
  sort_unique(points);
  // No two events are equal in every key, so an unstable sort gives the stable order.
  std::sort(events.begin(), events.end(), event_before);

  ActiveSet active(items.size());
  std::vector<PlenvoraStateWindow> out;
  out.reserve(points.size() - 1);
  auto event = events.begin();
  auto window = open.begin();
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Instant& w = points[i];
    const Instant& z = points[i + 1];
    for (; event != events.end() && event->instant == w; ++event) {
      if (event->flag == 1) {
        active.insert(event->index);
      } else {
        active.erase(event->index);
      }
    }
    while (window != open.end() && window->end <= w) ++window;
    std::int32_t capacity = 0;
    if (window != open.end() && window->start <= w && z <= window->end) {
      const std::optional<std::uint64_t> top = active.largest();
      capacity = top ? items[*top].capacity : calendar.default_capacity;
    }
    append_segment(out, w, z, capacity);
  }
  return out;
}

std::vector<PlenvoraStateWindow> simple_timeline(const PlenvoraCalendar& calendar,
                                                 const TimeWindow& range) {
  const std::vector<TimeWindow> open = collect_open_windows(calendar, range);
  const std::vector<CapacityItem> items = collect_capacity_items(calendar, range);
  if (items.empty()) return default_capacity_timeline(open, range, calendar.default_capacity);
  return item_timeline(calendar, range, open, items);
}

// The windows of a simple calendar at a capacity: where nothing sets the capacity, its open
// windows or none, found without building the timeline.
std::vector<TimeWindow> simple_windows_at_capacity(const PlenvoraCalendar& calendar,
                                                   const TimeWindow& range,
                                                   std::int32_t minimum_capacity) {
  std::vector<TimeWindow> open = collect_open_windows(calendar, range);
  const std::vector<CapacityItem> items = collect_capacity_items(calendar, range);
  if (items.empty()) {
    if (calendar.default_capacity < minimum_capacity) return {};
    return open;
  }
  return normalize_windows(
      keep_capacity_at_least(item_timeline(calendar, range, open, items), minimum_capacity));
}

// Each distinct member evaluated once and the results merged: the composite's capacity is the
// smallest of its members' everywhere, however they nest.
std::vector<PlenvoraStateWindow> merged_timeline(const std::vector<const PlenvoraCalendar*>& members,
                                                 const TimeWindow& range) {
  std::vector<std::vector<PlenvoraStateWindow>> timelines;
  for (const PlenvoraCalendar* simple : members) {
    timelines.push_back(simple_timeline(*simple, range));
    // A member without capacity anywhere in the range decides the whole of it.
    if (timelines.back().size() == 1 && timelines.back().front().capacity == 0) {
      return std::move(timelines.back());
    }
  }
  return merge_minimum_capacity(std::move(timelines));
}

// Capacity 0 outside the spans where the composite may open, found from the members' items; the
// members are evaluated only over those spans, so a span that a member closes throughout, or
// where the members' weeks never meet, costs their items rather than their days. A short range
// is evaluated whole.
std::vector<PlenvoraStateWindow> composite_timeline(const PlenvoraCalendar& calendar,
                                                    const TimeWindow& range) {
  const std::vector<const PlenvoraCalendar*> members = distinct_simple_members(calendar);
  if (!spans_worth_finding(range)) return merged_timeline(members, range);
  std::vector<PlenvoraStateWindow> out;
  Instant cursor = range.start;
  for (const TimeWindow& span : spans_that_may_open(members, range)) {
    if (cursor < span.start) append_segment(out, cursor, span.start, 0);
    for (const PlenvoraStateWindow& s : merged_timeline(members, span)) {
      append_segment(out, s.window.start, s.window.end, s.capacity);
    }
    cursor = span.end;
  }
  if (cursor < range.end) append_segment(out, cursor, range.end, 0);
  return out;
}

// The composite reaches the capacity where every member does; a member that never does ends the
// evaluation. The members whose rules alone decide the range meet in one week: the week they
// share is repeated over the range once, so each of them costs one week of rules, not the days of
// the range.
std::vector<TimeWindow> composite_windows_at_capacity(const PlenvoraCalendar& calendar,
                                                      const TimeWindow& range,
                                                      std::int32_t minimum_capacity) {
  std::vector<std::vector<TimeWindow>> lists;
  const bool repeats = range_repeats(range);
  std::optional<std::vector<WeekSpan>> common_week;
  std::vector<WeekSpan> scratch;
  for (const PlenvoraCalendar* simple : distinct_simple_members(calendar)) {
    if (repeats && rules_decide(*simple, range)) {
      if (simple->default_capacity < minimum_capacity) return {};
      if (common_week) {
        intersect_weeks(*common_week, working_week(*simple), scratch);
        std::swap(*common_week, scratch);
      } else {
        common_week = working_week(*simple);
      }
      if (common_week->empty()) return {};
      continue;
    }
    lists.push_back(simple_windows_at_capacity(*simple, range, minimum_capacity));
    if (lists.back().empty()) return {};
  }
  if (common_week) lists.push_back(repeat_week(*common_week, range));
  return intersect_window_lists(std::move(lists));
}

}  // namespace

std::int32_t capacity_at(const PlenvoraCalendar& calendar, const Instant& instant) {
  if (!calendar.is_composite()) return simple_capacity_at(calendar, instant);
  return minimum_capacity_at(distinct_simple_members(calendar), instant);
}

Result<std::vector<PlenvoraStateWindow>> build_capacity_timeline(const PlenvoraCalendar& calendar,
                                                                 const Instant& start,
                                                                 const Instant& end) {
  if (end < start) return value_error(std::string(kEndBeforeStart));
  if (start == end) return std::vector<PlenvoraStateWindow>{};
  const TimeWindow range{start, end};
  return calendar.is_composite() ? composite_timeline(calendar, range)
                                 : simple_timeline(calendar, range);
}

bool changes_only_at_items(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  const std::optional<std::vector<WeekSpan>> week =
      shared_week(distinct_simple_members(calendar), range);
  return week && one_state(*week);
}

Instant first_that_may_open(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  if (!spans_worth_finding(range)) return range.start;
  const std::vector<TimeWindow> spans =
      spans_that_may_open(distinct_simple_members(calendar), range);
  return spans.empty() ? range.end : spans.front().start;
}

Instant last_that_may_open(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  if (!spans_worth_finding(range)) return range.end;
  const std::vector<TimeWindow> spans =
      spans_that_may_open(distinct_simple_members(calendar), range);
  return spans.empty() ? range.start : spans.back().end;
}

std::vector<TimeWindow> collect_windows_at_capacity(const PlenvoraCalendar& calendar,
                                                    const TimeWindow& range,
                                                    std::int32_t minimum_capacity) {
  if (calendar.is_composite()) return composite_windows_at_capacity(calendar, range, minimum_capacity);
  return simple_windows_at_capacity(calendar, range, minimum_capacity);
}

}  // namespace plenvora
