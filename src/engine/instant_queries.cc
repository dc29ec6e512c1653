#include "engine/instant_queries.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/capacity.h"
#include "engine/composite_spans.h"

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

// Which sides of the window a query still needs to reach further.
struct Unsettled {
  bool behind;
  bool ahead;
};

std::vector<PlenvoraStateWindow> timeline_of(const PlenvoraCalendar& calendar, const Instant& start,
                                             const Instant& end) {
  return build_capacity_timeline(calendar, start, end).value();
}

// Moves the window's start back by step, cut to the range (so no arithmetic leaves the date
// range), evaluating only the piece it adds. Where the window starts without capacity, the part
// of the piece next to it that the calendar's items leave without capacity is 0 without
// evaluating it: the window then stops where the calendar may open. Answers whether it stopped
// short of the step.
bool reach_behind(const PlenvoraCalendar& calendar, const Duration& step, Around& around) {
  const Instant from = around.window.start;
  const Instant start = step < from - around.range.start ? from - step : around.range.start;
  if (around.segments.front().capacity == 0) {
    const Instant open_end = last_that_may_open(calendar, {start, from});
    if (open_end < from) {
      around.segments.front().window.start = open_end;
      around.window.start = open_end;
      return start < open_end;
    }
  }
  std::vector<PlenvoraStateWindow> segments = timeline_of(calendar, start, from);
  for (const PlenvoraStateWindow& s : around.segments) {
    append_segment(segments, s.window.start, s.window.end, s.capacity);
  }
  around.segments = std::move(segments);
  around.window.start = start;
  return false;
}

// Moves the window's end on by step, as reach_behind moves its start.
bool reach_ahead(const PlenvoraCalendar& calendar, const Duration& step, Around& around) {
  const Instant from = around.window.end;
  const Instant end = step < around.range.end - from ? from + step : around.range.end;
  if (around.segments.back().capacity == 0) {
    const Instant open_start = first_that_may_open(calendar, {from, end});
    if (from < open_start) {
      around.segments.back().window.end = open_start;
      around.window.end = open_start;
      return open_start < end;
    }
  }
  for (const PlenvoraStateWindow& s : timeline_of(calendar, from, end)) {
    append_segment(around.segments, s.window.start, s.window.end, s.capacity);
  }
  around.window.end = end;
  return false;
}

// Evaluates a window of one day on each side of t, cut to the search range, and moves the sides
// that `unsettled` names further out until it names none; the whole range settles every answer.
// Each side evaluates only the piece it adds, so once a side is settled the other reaches on
// without evaluating it again. The pieces double, so a side costs about twice its last piece
// and reaches at most about twice as far as its answer. A window of one segment shows no change
// at all; the pieces then grow 16 times, so that a calendar without change reaches the ends of a
// long range in a few evaluations, not in one per doubling. Where the calendar's timeline
// changes only at its one-off items, a side that shows no change goes to the range's end at
// once: what lies there costs its items, however far it reaches. A side that stops where the
// calendar may open, past a span its items close, starts again from a piece of one day there.
// When both sides reach the range's ends where neither can skip a span (from ends with capacity,
// or over pieces under four weeks, which are evaluated rather than searched for such spans), the
// whole range is evaluated at once.
template <class Sides>
Around walk_out(const PlenvoraCalendar& calendar, const Instant& t, const TimeWindow& range,
                Sides unsettled) {
  const Duration day = Duration::from_seconds(kSecondsPerDay);
  const TimeWindow first{day < t - range.start ? t - day : range.start,
                         day < range.end - t ? t + day : range.end};
  Around around{range, first, timeline_of(calendar, first.start, first.end)};
  Duration behind = day;
  Duration ahead = day;
  std::optional<bool> only_items;
  // The piece after one of the given length on a side that moves, to_end reaching the range's
  // end on that side.
  const auto grown = [&](const Duration& step, const Duration& to_end, bool side_unchanged) {
    const Duration next = around.segments.size() == 1
                              ? make_duration(16 * step.seconds, 16 * step.nanos)
                              : step + step;
    if (side_unchanged && next < to_end) {
      if (!only_items) only_items = changes_only_at_items(calendar, range);
      if (*only_items) return to_end;
    }
    return next;
  };
  for (;;) {
    const Unsettled open = unsettled(around, t);
    if (!open.behind && !open.ahead) return around;
    // A side shows no change when the segment nearest its end reaches t.
    if (open.behind) {
      behind = grown(behind, around.window.start - range.start,
                     t <= around.segments.front().window.end);
    }
    if (open.ahead) {
      ahead = grown(ahead, range.end - around.window.end,
                    around.segments.back().window.start <= t);
    }
    // Both sides reaching the range's ends where no span can be skipped, from ends with
    // capacity or over pieces too short to look for one, take one evaluation of the whole range.
    const TimeWindow before{range.start, around.window.start};
    const TimeWindow after{around.window.end, range.end};
    if (open.behind && open.ahead && !(behind < before.length()) && !(ahead < after.length()) &&
        (around.segments.front().capacity != 0 || !spans_worth_finding(before)) &&
        (around.segments.back().capacity != 0 || !spans_worth_finding(after))) {
      around = {range, range, timeline_of(calendar, range.start, range.end)};
      continue;
    }
    if (open.behind && reach_behind(calendar, behind, around)) behind = day;
    if (open.ahead && reach_ahead(calendar, ahead, around)) ahead = day;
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

// The sides of the segment that holds t.
Unsettled current_unsettled(const Around& around, const Instant& t) {
  const TimeWindow& window = holding(around, t)->window;
  return {!start_settled(around, window.start), !end_settled(around, window.end)};
}

Unsettled next_unsettled(const Around& around, const Instant& t) {
  return {false, !next_in(around, t).settled};
}

Unsettled previous_unsettled(const Around& around, const Instant& t) {
  return {!previous_in(around, t).settled, false};
}

// The previous transition settles the start of the segment that holds t too: it is that start,
// or that start is t and the transition lies before it.
Unsettled analysis_unsettled(const Around& around, const Instant& t) {
  return {!previous_in(around, t).settled, current_unsettled(around, t).ahead};
}

bool changes_at(const Around& around, const Instant& t) {
  return holding(around, t)->window.start == t;
}

// Settled when t is a change or both transitions are found. A found one settles the other side
// too once that side reaches at least as far: a previous transition wins a tie, so a next one
// needs the side behind to reach strictly further.
Unsettled nearest_unsettled(const Around& around, const Instant& t) {
  if (changes_at(around, t)) return {false, false};
  const Side previous = previous_in(around, t);
  const Side next = next_in(around, t);
  const bool behind_beyond_next = next.at && *next.at - t < t - around.window.start;
  const bool ahead_beyond_previous = previous.at && t - *previous.at <= around.window.end - t;
  return {!previous.settled && !behind_beyond_next, !next.settled && !ahead_beyond_previous};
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
  return current_in(walk_out(calendar, t, range.value(), current_unsettled), t, wanted);
}

Result<std::optional<Instant>> find_next_transition(const PlenvoraCalendar& calendar,
                                                    const Instant& t,
                                                    std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  return next_in(walk_out(calendar, t, range.value(), next_unsettled), t).at;
}

Result<std::optional<Instant>> find_previous_transition(const PlenvoraCalendar& calendar,
                                                        const Instant& t,
                                                        std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  return previous_in(walk_out(calendar, t, range.value(), previous_unsettled), t).at;
}

// One walk serves both sides: it stops as soon as the nearer one is known.
Result<std::optional<Instant>> find_nearest_transition(const PlenvoraCalendar& calendar,
                                                       const Instant& t,
                                                       std::optional<Duration> radius) {
  Result<TimeWindow> range = search_range_around(t, radius);
  if (!range.ok()) return std::move(range).error();
  const Around around = walk_out(calendar, t, range.value(), nearest_unsettled);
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
  return matches_in(calendar, walk_out(calendar, t, range.value(), current_unsettled), t, capacity);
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
  const Around around = walk_out(calendar, t, range.value(), analysis_unsettled);
  return PlenvoraInstantAnalysis{t,
                                 capacity,
                                 current_in(around, t, state_of(capacity)),
                                 previous_in(around, t).at,
                                 next_in(around, t).at,
                                 matches_in(calendar, around, t, capacity)};
}

}  // namespace plenvora
