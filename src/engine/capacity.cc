#include "engine/capacity.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/active_set.h"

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
  const IndexedItem* last = nullptr;
  index.holding(ItemEffect::kCapacity, t, [&](const IndexedItem& item) {
    if (last == nullptr || takes_precedence(item, *last)) last = &item;
  });
  return last ? last->capacity : calendar.default_capacity;
}

// The simple calendars of the component tree, depth first in component order. Iterative, so any
// nesting depth is safe for the native stack.
std::vector<const PlenvoraCalendar*> simple_calendars(const PlenvoraCalendar& calendar) {
  std::vector<const PlenvoraCalendar*> simples;
  std::vector<const PlenvoraCalendar*> pending{&calendar};
  while (!pending.empty()) {
    const PlenvoraCalendar* next = pending.back();
    pending.pop_back();
    if (!next->is_composite()) {
      simples.push_back(next);
      continue;
    }
    for (auto it = next->components.rbegin(); it != next->components.rend(); ++it) {
      pending.push_back(&*it);
    }
  }
  return simples;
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

// Appends [w, z) with its capacity, extending the last segment when it touches and matches.
void emit(std::vector<PlenvoraStateWindow>& out, const Instant& w, const Instant& z,
          std::int32_t capacity) {
  if (!out.empty() && out.back().capacity == capacity && out.back().window.end == w) {
    out.back().window.end = z;
  } else {
    out.push_back({{w, z}, capacity});
  }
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
    if (cursor < w.start) emit(out, cursor, w.start, 0);
    emit(out, w.start, w.end, capacity);
    cursor = w.end;
  }
  if (cursor < range.end) emit(out, cursor, range.end, 0);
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
    emit(out, w, z, capacity);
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

// Every simple calendar's segment boundaries split the range; each piece takes the composite's
// capacity at its start. Nested composites are flattened into their simple calendars first: their
// boundaries include those of every inner composite, and equal neighbours merge, so the segments
// are the same as when each level were evaluated on its own.
std::vector<PlenvoraStateWindow> composite_timeline(const PlenvoraCalendar& calendar,
                                                    const TimeWindow& range) {
  const std::vector<const PlenvoraCalendar*> simples = simple_calendars(calendar);
  std::vector<Instant> points{range.start, range.end};
  for (const PlenvoraCalendar* simple : simples) {
    for (const PlenvoraStateWindow& s : simple_timeline(*simple, range)) {
      points.push_back(s.window.start);
      points.push_back(s.window.end);
    }
  }
  sort_unique(points);
  std::vector<PlenvoraStateWindow> out;
  out.reserve(points.size() - 1);
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    emit(out, points[i], points[i + 1], minimum_capacity_at(simples, points[i]));
  }
  return out;
}

}  // namespace

std::int32_t capacity_at(const PlenvoraCalendar& calendar, const Instant& instant) {
  if (!calendar.is_composite()) return simple_capacity_at(calendar, instant);
  return minimum_capacity_at(simple_calendars(calendar), instant);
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

std::vector<TimeWindow> collect_windows_at_capacity(const PlenvoraCalendar& calendar,
                                                    const TimeWindow& range,
                                                    std::int32_t minimum_capacity) {
  std::vector<PlenvoraStateWindow> segments;
  if (calendar.is_composite()) {
    segments = composite_timeline(calendar, range);
  } else {
    std::vector<TimeWindow> open = collect_open_windows(calendar, range);
    const std::vector<CapacityItem> items = collect_capacity_items(calendar, range);
    // Where nothing sets the capacity, every open window has the default one.
    if (items.empty()) {
      if (calendar.default_capacity < minimum_capacity) return {};
      return open;
    }
    segments = item_timeline(calendar, range, open, items);
  }
  return normalize_windows(keep_capacity_at_least(std::move(segments), minimum_capacity));
}

}  // namespace plenvora
