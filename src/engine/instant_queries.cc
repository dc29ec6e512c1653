#include "engine/instant_queries.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/capacity.h"

namespace plenvora {
namespace {

// The capacity timeline of a window around t inside the search range:
// range.start <= window.start < t < window.end <= range.end. The capacity at each instant is
// fixed and segments are maximal runs of it, so these segments are those of the whole range cut
// at the window's ends: what lies strictly inside the window is final.
struct Around {
  TimeWindow range;
  TimeWindow window;
  std::vector<PlenvoraStateWindow> segments;
};

// What a window tells of a transition: whether it is settled, and then the transition, none when
// the range holds none.
struct Side {
  bool settled;
  std::optional<Instant> at;
};

// The window of the given half-width around t, cut to the range (so no arithmetic leaves the
// date range), with its timeline.
Around evaluate_around(const PlenvoraCalendar& calendar, const Instant& t, const TimeWindow& range,
                       const Duration& half) {
  const TimeWindow window{half < t - range.start ? t - half : range.start,
                          half < range.end - t ? t + half : range.end};
  return {range, window, build_capacity_timeline(calendar, window.start, window.end).value()};
}

// Evaluates windows around t, cut to the search range, from a half-width of one day, until
// `settles` accepts one; the whole range settles every answer. The half-width doubles, so each
// window costs about twice the one before and the walk a constant times its last window, which
// reaches at most about twice as far as the answer. A window of one segment shows no change at
// all; the half-width then grows 16 times, so that a calendar without change reaches the ends
// of a long range in a few evaluations, not in one per doubling.
template <class Settles>
Around walk_out(const PlenvoraCalendar& calendar, const Instant& t, const TimeWindow& range,
                Settles settles) {
  Duration half = Duration::from_seconds(kSecondsPerDay);
  for (;;) {
    Around around = evaluate_around(calendar, t, range, half);
    if (around.window == range || settles(around, t)) return around;
    half = around.segments.size() == 1 ? make_duration(16 * half.seconds, 16 * half.nanos)
                                       : half + half;
  }
}

// The segment that holds t: the first that ends after it.
std::vector<PlenvoraStateWindow>::const_iterator holding(const Around& around, const Instant& t) {
  return std::partition_point(
      around.segments.begin(), around.segments.end(),
      [&](const PlenvoraStateWindow& segment) { return segment.window.end <= t; });
}

// A segment start or end inside the window is final; one at the window's end is final only
// where the window ends with the range.
bool start_settled(const Around& around, const Instant& start) {
  return around.window.start < start || around.window.start == around.range.start;
}

bool end_settled(const Around& around, const Instant& end) {
  return end < around.window.end || around.window.end == around.range.end;
}

// The end of the segment that holds t; the range end is no transition.
Side next_in(const Around& around, const Instant& t) {
  const Instant end = holding(around, t)->window.end;
  return {end_settled(around, end),
          end < around.window.end ? std::optional<Instant>(end) : std::nullopt};
}

// The start of the last segment that starts before t (the window starts before t, so there is
// one); the range start is no transition.
Side previous_in(const Around& around, const Instant& t) {
  auto it = holding(around, t);
  if (t <= it->window.start) --it;
  const Instant start = it->window.start;
  return {start_settled(around, start),
          around.window.start < start ? std::optional<Instant>(start) : std::nullopt};
}

bool current_settled(const Around& around, const Instant& t) {
  const TimeWindow& window = holding(around, t)->window;
  return start_settled(around, window.start) && end_settled(around, window.end);
}

bool analysis_settled(const Around& around, const Instant& t) {
  return current_settled(around, t) && previous_in(around, t).settled;
}

bool changes_at(const Around& around, const Instant& t) {
  return holding(around, t)->window.start == t;
}

// Settled when t is a change, when both sides are, or when either side has found its transition:
// one found inside a window of half-width w is less than w away, and a side not yet settled has
// none closer than w, so the found one is strictly closer.
bool nearest_settled(const Around& around, const Instant& t) {
  if (changes_at(around, t)) return true;
  const Side previous = previous_in(around, t);
  const Side next = next_in(around, t);
  return (previous.settled && next.settled) || previous.at || next.at;
}

bool has_state(std::int32_t capacity, WantedState wanted) {
  return (capacity > 0) == (wanted == WantedState::kAvailable);
}

// The segment that holds t, when its state is the wanted one.
std::optional<TimeWindow> current_in(const Around& around, const Instant& t, WantedState wanted) {
  const PlenvoraStateWindow& segment = *holding(around, t);
  if (!has_state(segment.capacity, wanted)) return std::nullopt;
  return segment.window;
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
                                            const Around& around, const Instant& t,
                                            std::int32_t capacity) {
  std::vector<PlenvoraWindowMatch> matches;
  if (const std::optional<TimeWindow> current = current_in(around, t, state_of(capacity))) {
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
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  if (!has_state(capacity_at(calendar, t), wanted)) return std::optional<TimeWindow>();
  return current_in(walk_out(calendar, t, range.value(), current_settled), t, wanted);
}

Result<std::optional<Instant>> find_next_transition(const PlenvoraCalendar& calendar,
                                                    const Instant& t,
                                                    std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  const auto settled = [](const Around& around, const Instant& u) {
    return next_in(around, u).settled;
  };
  return next_in(walk_out(calendar, t, range.value(), settled), t).at;
}

Result<std::optional<Instant>> find_previous_transition(const PlenvoraCalendar& calendar,
                                                        const Instant& t,
                                                        std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  const auto settled = [](const Around& around, const Instant& u) {
    return previous_in(around, u).settled;
  };
  return previous_in(walk_out(calendar, t, range.value(), settled), t).at;
}

// One walk serves both sides: it stops as soon as the nearer one is known.
Result<std::optional<Instant>> find_nearest_transition(const PlenvoraCalendar& calendar,
                                                       const Instant& t,
                                                       std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  const Around around = walk_out(calendar, t, range.value(), nearest_settled);
  if (changes_at(around, t)) return std::optional<Instant>(t);
  const std::optional<Instant> previous = previous_in(around, t).at;
  const std::optional<Instant> next = next_in(around, t).at;
  if (previous && next) return (*next - t) < (t - *previous) ? next : previous;
  return previous ? previous : next;
}

Result<std::vector<PlenvoraWindowMatch>> collect_windows_at(const PlenvoraCalendar& calendar,
                                                            const Instant& t,
                                                            std::optional<Duration> radius) {
  const std::int32_t capacity = capacity_at(calendar, t);
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  return matches_in(calendar, walk_out(calendar, t, range.value(), current_settled), t, capacity);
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

// One walk serves every step: it stops when the current window and both transitions are known.
Result<PlenvoraInstantAnalysis> analyze_calendar_instant(const PlenvoraCalendar& calendar,
                                                         const Instant& t,
                                                         std::optional<Duration> radius) {
  const std::int32_t capacity = capacity_at(calendar, t);
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  const Around around = walk_out(calendar, t, range.value(), analysis_settled);
  return PlenvoraInstantAnalysis{t,
                                 capacity,
                                 current_in(around, t, state_of(capacity)),
                                 previous_in(around, t).at,
                                 next_in(around, t).at,
                                 matches_in(calendar, around, t, capacity)};
}

}  // namespace plenvora
