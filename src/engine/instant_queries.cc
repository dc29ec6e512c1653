#include "engine/instant_queries.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/capacity.h"

namespace plenvora {
namespace {

// The capacity timeline of the search range around an instant, with that range.
struct SearchTimeline {
  TimeWindow range;
  std::vector<PlenvoraStateWindow> segments;
};

Result<SearchTimeline> timeline_around(const PlenvoraCalendar& calendar, const Instant& t,
                                       std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  Result<std::vector<PlenvoraStateWindow>> segments =
      build_capacity_timeline(calendar, range.value().start, range.value().end);
  if (!segments.ok()) return std::move(segments).error();
  return SearchTimeline{range.value(), std::move(segments).value()};
}

bool has_state(std::int32_t capacity, WantedState wanted) {
  return (capacity > 0) == (wanted == WantedState::kAvailable);
}

std::optional<TimeWindow> current_in(const SearchTimeline& timeline, const Instant& t,
                                     WantedState wanted) {
  for (const PlenvoraStateWindow& segment : timeline.segments) {
    if (segment.window.holds(t)) {
      if (!has_state(segment.capacity, wanted)) return std::nullopt;
      return segment.window;
    }
  }
  return std::nullopt;
}

// Segment ends ascend, so the first end after t is the end of the segment that holds t; the
// range end is no transition.
std::optional<Instant> next_in(const SearchTimeline& timeline, const Instant& t) {
  for (const PlenvoraStateWindow& segment : timeline.segments) {
    if (t < segment.window.end) {
      if (segment.window.end == timeline.range.end) return std::nullopt;
      return segment.window.end;
    }
  }
  return std::nullopt;
}

// Walking back, the first start before t is the largest; the range start is no transition.
std::optional<Instant> previous_in(const SearchTimeline& timeline, const Instant& t) {
  for (auto it = timeline.segments.rbegin(); it != timeline.segments.rend(); ++it) {
    if (it->window.start < t) {
      if (it->window.start == timeline.range.start) return std::nullopt;
      return it->window.start;
    }
  }
  return std::nullopt;
}

bool is_boundary(const SearchTimeline& timeline, const Instant& t) {
  for (const PlenvoraStateWindow& segment : timeline.segments) {
    if (segment.window.start == t || segment.window.end == t) return true;
  }
  return false;
}

WantedState state_of(std::int32_t capacity) {
  return capacity > 0 ? WantedState::kAvailable : WantedState::kUnavailable;
}

// The match of an item that holds an instant. A closed window reports capacity 0, a closed entry
// none.
PlenvoraWindowMatch item_match(const IndexedItem& item) {
  switch (item.list) {
    case ItemList::kOpenWindows:
      return {PlenvoraWindowKind::kOpenWindow, item.window, std::nullopt};
    case ItemList::kClosedWindows:
      return {PlenvoraWindowKind::kClosedWindow, item.window, 0};
    case ItemList::kCapacityWindows:
      return {PlenvoraWindowKind::kCapacityOverride, item.window, item.capacity};
    case ItemList::kEntries:
      break;
  }
  switch (item.kind) {
    case kEntryOpen:
      return {PlenvoraWindowKind::kOpenWindow, item.window, std::nullopt};
    case kEntryClosed:
      return {PlenvoraWindowKind::kClosedWindow, item.window, std::nullopt};
    default:
      return {PlenvoraWindowKind::kCapacityOverride, item.window, item.capacity};
  }
}

// The rule matches, then the items that hold t in the order of their lists: open windows, closed
// windows, entries, capacity windows.
void collect_simple_matches(const PlenvoraCalendar& calendar, const Instant& t,
                            std::vector<PlenvoraWindowMatch>& matches) {
  collect_rule_matches(calendar.open_rules, PlenvoraWindowKind::kOpenRule, t, matches);
  collect_rule_matches(calendar.break_rules, PlenvoraWindowKind::kBreakRule, t, matches);
  const ItemIndex& index = indexed_items(calendar);
  std::vector<IndexedItem> items;
  for (ItemEffect effect : {ItemEffect::kOpen, ItemEffect::kClosed, ItemEffect::kCapacity}) {
    index.holding(effect, t, [&](const IndexedItem& item) { items.push_back(item); });
  }
  std::sort(items.begin(), items.end(), listed_before);
  for (const IndexedItem& item : items) matches.push_back(item_match(item));
}

// The rule windows that begin on date d and hold t.
void collect_rule_matches_on(const std::vector<PlenvoraWeeklyRule>& rules, PlenvoraWindowKind kind,
                             Date d, const Instant& t, std::vector<PlenvoraWindowMatch>& matches) {
  for (const PlenvoraWeeklyRule& rule : rules) {
    if (rule.day != d.weekday()) continue;
    const TimeWindow window = rule_window_on(rule, d);
    if (window.holds(t)) matches.push_back({kind, window, std::nullopt});
  }
}

// The state match of the segment that holds t, then the item matches.
std::vector<PlenvoraWindowMatch> matches_in(const PlenvoraCalendar& calendar,
                                            const SearchTimeline& timeline, const Instant& t,
                                            std::int32_t capacity) {
  std::vector<PlenvoraWindowMatch> matches;
  if (const std::optional<TimeWindow> current = current_in(timeline, t, state_of(capacity))) {
    const PlenvoraWindowKind kind =
        capacity > 0 ? PlenvoraWindowKind::kAvailable : PlenvoraWindowKind::kUnavailable;
    matches.push_back({kind, *current, capacity});
  }
  collect_matches_at(calendar, t, matches);
  return matches;
}

}  // namespace

Result<TimeWindow> search_range_around(const Instant& instant, std::optional<Duration> radius) {
  const Duration r = radius.value_or(Duration::from_seconds(kDefaultSearchRadiusSeconds));
  if (r.is_negative() || r.is_zero()) return value_error(std::string(kNonPositiveRadius));
  return TimeWindow{instant - r, instant + r};
}

Result<std::optional<TimeWindow>> find_current_window(const PlenvoraCalendar& calendar,
                                                      const Instant& t,
                                                      std::optional<Duration> radius,
                                                      WantedState wanted) {
  Result<SearchTimeline> timeline = timeline_around(calendar, t, radius);
  if (!timeline.ok()) return std::move(timeline).error();
  return current_in(timeline.value(), t, wanted);
}

Result<std::optional<Instant>> find_next_transition(const PlenvoraCalendar& calendar,
                                                    const Instant& t,
                                                    std::optional<Duration> radius) {
  Result<SearchTimeline> timeline = timeline_around(calendar, t, radius);
  if (!timeline.ok()) return std::move(timeline).error();
  return next_in(timeline.value(), t);
}

Result<std::optional<Instant>> find_previous_transition(const PlenvoraCalendar& calendar,
                                                        const Instant& t,
                                                        std::optional<Duration> radius) {
  Result<SearchTimeline> timeline = timeline_around(calendar, t, radius);
  if (!timeline.ok()) return std::move(timeline).error();
  return previous_in(timeline.value(), t);
}

// One timeline serves all three lookups: the previous and the next transition come from the same
// evaluation of the same range.
Result<std::optional<Instant>> find_nearest_transition(const PlenvoraCalendar& calendar,
                                                       const Instant& t,
                                                       std::optional<Duration> radius) {
  Result<SearchTimeline> timeline = timeline_around(calendar, t, radius);
  if (!timeline.ok()) return std::move(timeline).error();
  if (is_boundary(timeline.value(), t)) return std::optional<Instant>(t);
  const std::optional<Instant> previous = previous_in(timeline.value(), t);
  const std::optional<Instant> next = next_in(timeline.value(), t);
  if (previous && next) return (*next - t) < (t - *previous) ? next : previous;
  return previous ? previous : next;
}

Result<std::vector<PlenvoraWindowMatch>> collect_windows_at(const PlenvoraCalendar& calendar,
                                                            const Instant& t,
                                                            std::optional<Duration> radius) {
  const std::int32_t capacity = capacity_at(calendar, t);
  Result<SearchTimeline> timeline = timeline_around(calendar, t, radius);
  if (!timeline.ok()) return std::move(timeline).error();
  return matches_in(calendar, timeline.value(), t, capacity);
}

void collect_matches_at(const PlenvoraCalendar& calendar, const Instant& t,
                        std::vector<PlenvoraWindowMatch>& matches) {
  std::vector<const PlenvoraCalendar*> pending{&calendar};
  while (!pending.empty()) {
    const PlenvoraCalendar* next = pending.back();
    pending.pop_back();
    if (!next->is_composite()) {
      collect_simple_matches(*next, t, matches);
      continue;
    }
    const std::vector<ComponentList::Member>& members = next->components.members();
    for (auto it = members.rbegin(); it != members.rend(); ++it) pending.push_back(it->get());
  }
}

void collect_rule_matches(const std::vector<PlenvoraWeeklyRule>& rules, PlenvoraWindowKind kind,
                          const Instant& t, std::vector<PlenvoraWindowMatch>& matches) {
  if (const std::optional<Date> before = t.date.previous_day()) {
    collect_rule_matches_on(rules, kind, *before, t, matches);
  }
  collect_rule_matches_on(rules, kind, t.date, t, matches);
}

// One evaluation of the search range serves every step.
Result<PlenvoraInstantAnalysis> analyze_calendar_instant(const PlenvoraCalendar& calendar,
                                                         const Instant& t,
                                                         std::optional<Duration> radius) {
  const std::int32_t capacity = capacity_at(calendar, t);
  Result<SearchTimeline> timeline = timeline_around(calendar, t, radius);
  if (!timeline.ok()) return std::move(timeline).error();
  const SearchTimeline& around = timeline.value();
  return PlenvoraInstantAnalysis{t,
                                 capacity,
                                 current_in(around, t, state_of(capacity)),
                                 previous_in(around, t),
                                 next_in(around, t),
                                 matches_in(calendar, around, t, capacity)};
}

}  // namespace plenvora
