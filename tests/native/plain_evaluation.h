#pragma once

// A plain evaluation of calendars that scans every item of every list at every instant it asks
// about: slow and obviously right, the reference the indexed evaluation is compared with.
#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "engine/capacity.h"
#include "engine/instant_queries.h"
#include "engine/work_search.h"

namespace plenvora {

inline bool plain_entry_holds(const PlenvoraCalendar& c, std::uint8_t kind, const Instant& t) {
  return std::any_of(c.entries.begin(), c.entries.end(),
                     [&](const PlenvoraEntry& e) { return e.kind == kind && e.window.holds(t); });
}

inline bool plain_window_holds(const std::vector<TimeWindow>& windows, const Instant& t) {
  return std::any_of(windows.begin(), windows.end(),
                     [&](const TimeWindow& w) { return w.holds(t); });
}

inline bool plain_rule_holds(const std::vector<PlenvoraWeeklyRule>& rules, const Instant& t) {
  return std::any_of(rules.begin(), rules.end(),
                     [&](const PlenvoraWeeklyRule& r) { return rule_holds(r, t); });
}

inline std::int32_t plain_simple_capacity(const PlenvoraCalendar& c, const Instant& t) {
  if (!plain_rule_holds(c.open_rules, t) && !plain_window_holds(c.open_windows, t) &&
      !plain_entry_holds(c, kEntryOpen, t)) {
    return 0;
  }
  if (plain_rule_holds(c.break_rules, t) || plain_window_holds(c.closed_windows, t) ||
      plain_entry_holds(c, kEntryClosed, t)) {
    return 0;
  }
  std::int32_t capacity = c.default_capacity;
  for (const PlenvoraCapacityWindow& w : c.capacity_windows) {
    if (w.window.holds(t)) capacity = w.capacity;
  }
  for (const PlenvoraEntry& e : c.entries) {
    if (e.kind == kEntryCapacity && e.window.holds(t)) capacity = e.capacity;
  }
  return capacity;
}

inline std::int32_t plain_capacity(const PlenvoraCalendar& c, const Instant& t) {
  if (!c.is_composite()) return plain_simple_capacity(c, t);
  std::int32_t minimum = std::numeric_limits<std::int32_t>::max();
  for (const PlenvoraCalendar& component : c.components) {
    minimum = std::min(minimum, plain_capacity(component, t));
  }
  return minimum;
}

// Every instant at which some item or rule window of the calendar begins or ends, within range.
inline void add_bounds(const PlenvoraCalendar& c, const TimeWindow& range,
                       std::vector<Instant>& points) {
  auto add = [&](const TimeWindow& w) {
    for (const Instant& t : {w.start, w.end}) {
      if (range.start < t && t < range.end) points.push_back(t);
    }
  };
  for (const PlenvoraCalendar& component : c.components) add_bounds(component, range, points);
  for (const TimeWindow& w : c.open_windows) add(w);
  for (const TimeWindow& w : c.closed_windows) add(w);
  for (const PlenvoraCapacityWindow& w : c.capacity_windows) add(w.window);
  for (const PlenvoraEntry& e : c.entries) add(e.window);
  for (const auto* rules : {&c.open_rules, &c.break_rules}) {
    for (std::int32_t d = range.start.date.days - 1; d <= range.end.date.days; ++d) {
      if (d < Date::kMinDays) continue;
      for (const PlenvoraWeeklyRule& rule : *rules) add(rule_window_on(rule, Date{d}));
    }
  }
}

// The capacity segments of a range, from the plain capacity at the start of each piece between
// two neighbouring bounds.
inline std::vector<PlenvoraStateWindow> plain_timeline(const PlenvoraCalendar& c,
                                                       const TimeWindow& range) {
  std::vector<Instant> points{range.start, range.end};
  add_bounds(c, range, points);
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  std::vector<PlenvoraStateWindow> out;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const std::int32_t capacity = plain_capacity(c, points[i]);
    if (!out.empty() && out.back().capacity == capacity) {
      out.back().window.end = points[i + 1];
    } else {
      out.push_back({{points[i], points[i + 1]}, capacity});
    }
  }
  return out;
}

inline std::vector<TimeWindow> plain_windows(const PlenvoraCalendar& c, const TimeWindow& range,
                                             std::int32_t minimum) {
  return normalize_windows(keep_capacity_at_least(plain_timeline(c, range), minimum));
}

// The item matches in list order, components in component order.
inline void plain_matches(const PlenvoraCalendar& c, const Instant& t,
                          std::vector<PlenvoraWindowMatch>& out) {
  for (const PlenvoraCalendar& component : c.components) plain_matches(component, t, out);
  if (c.is_composite()) return;
  collect_rule_matches(c.open_rules, PlenvoraWindowKind::kOpenRule, t, out);
  collect_rule_matches(c.break_rules, PlenvoraWindowKind::kBreakRule, t, out);
  for (const TimeWindow& w : c.open_windows) {
    if (w.holds(t)) out.push_back({PlenvoraWindowKind::kOpenWindow, w, std::nullopt});
  }
  for (const TimeWindow& w : c.closed_windows) {
    if (w.holds(t)) out.push_back({PlenvoraWindowKind::kClosedWindow, w, 0});
  }
  for (const PlenvoraEntry& e : c.entries) {
    if (!e.window.holds(t)) continue;
    if (e.kind == kEntryOpen) out.push_back({PlenvoraWindowKind::kOpenWindow, e.window, {}});
    if (e.kind == kEntryClosed) out.push_back({PlenvoraWindowKind::kClosedWindow, e.window, {}});
    if (e.kind == kEntryCapacity) {
      out.push_back({PlenvoraWindowKind::kCapacityOverride, e.window, e.capacity});
    }
  }
  for (const PlenvoraCapacityWindow& w : c.capacity_windows) {
    if (w.window.holds(t)) {
      out.push_back({PlenvoraWindowKind::kCapacityOverride, w.window, w.capacity});
    }
  }
}

// Where `amount` of working time counted from the range's start runs out, walking the plain
// working windows; nothing when it does not within the range.
inline std::optional<Instant> plain_advance(const PlenvoraCalendar& c, const TimeWindow& range,
                                            Duration amount) {
  for (const TimeWindow& w : plain_windows(c, range, 1)) {
    if (amount <= w.length()) return w.start + amount;
    amount = amount - w.length();
  }
  return std::nullopt;
}

// The steps of a working-time trace: the plain working windows of each week-long chunk of the
// search, taken until `amount` is used up.
inline std::vector<WorkingTimeTraceStep> plain_steps(const PlenvoraCalendar& c,
                                                     const TimeWindow& range, Duration amount) {
  std::vector<WorkingTimeTraceStep> steps;
  for (const TimeWindow& chunk : split_search_range(range.start, range.end, Duration::zero())) {
    for (const TimeWindow& w : plain_windows(c, chunk, 1)) {
      // A window holding a leap second can end no later than it starts, and gives no step.
      const Duration taken = std::min(amount, w.length());
      if (Duration::zero() < taken) steps.push_back({{w.start, w.start + taken}, taken});
      if (amount <= w.length()) return steps;
      amount = amount - w.length();
    }
  }
  return steps;
}

inline std::optional<TimeWindow> plain_slot(const PlenvoraCalendar& c, const TimeWindow& range,
                                            const Duration& length, std::int32_t minimum) {
  for (const TimeWindow& w : plain_windows(c, range, minimum)) {
    if (w.length() >= length) return TimeWindow{w.start, w.start + length};
  }
  return std::nullopt;
}

// The analysis of an instant from the plain timeline around it, for a radius of at most ten
// days; nothing where that search range does not fit in the date range.
inline std::optional<PlenvoraInstantAnalysis> plain_analysis(const PlenvoraCalendar& c,
                                                             const Instant& t,
                                                             const Duration& radius) {
  if (t.date.days - 11 < Date::kMinDays || t.date.days + 11 > Date::kMaxDays) return std::nullopt;
  const TimeWindow around{t - radius, t + radius};
  PlenvoraInstantAnalysis expected{
      t, plain_capacity(c, t), std::nullopt, std::nullopt, std::nullopt, {}};
  for (const PlenvoraStateWindow& s : plain_timeline(c, around)) {
    if (s.window.holds(t)) {
      expected.current_window = s.window;
      expected.matches.push_back(
          {s.capacity > 0 ? PlenvoraWindowKind::kAvailable : PlenvoraWindowKind::kUnavailable,
           s.window, s.capacity});
    }
    if (t < s.window.end && !expected.next_transition && s.window.end != around.end) {
      expected.next_transition = s.window.end;
    }
    if (s.window.start < t) {
      expected.previous_transition = s.window.start;
      if (s.window.start == around.start) expected.previous_transition.reset();
    }
  }
  plain_matches(c, t, expected.matches);
  return expected;
}

}  // namespace plenvora
