#include "engine/working_duration.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/open_windows.h"
#include "engine/range_queries.h"

namespace plenvora {
namespace {

constexpr std::int64_t kWeekSeconds = 604'800;
// Each span of one-off items is evaluated on its own; past this many, one evaluation of the whole
// range costs less.
constexpr std::size_t kMostIrregularSpans = 8;

// The working time of the weekly rules alone (open rules less break rules), counted from a
// midnight that starts a week.
class WeeklyWork {
 public:
  WeeklyWork(const PlenvoraCalendar& calendar, const Instant& anchor) : anchor_(anchor) {
    const TimeWindow week{anchor, anchor + Duration::from_seconds(kWeekSeconds)};
    const std::vector<TimeWindow> open = normalize_windows(expand_weekly_rules(calendar.open_rules, week));
    const std::vector<TimeWindow> breaks =
        normalize_windows(expand_weekly_rules(calendar.break_rules, week));
    // Both lists are sorted and disjoint: walk them together, cutting each break out.
    auto next_break = breaks.begin();
    for (const TimeWindow& w : open) {
      Instant from = w.start;
      while (next_break != breaks.end() && next_break->end <= from) ++next_break;
      for (auto b = next_break; b != breaks.end() && b->start < w.end; ++b) {
        if (from < b->start) add(from, b->start);
        from = std::max(from, b->end);
      }
      if (from < w.end) add(from, w.end);
    }
  }

  // The working time in [from, to); anchor <= from <= to.
  Duration within(const Instant& from, const Instant& to) const { return before(to) - before(from); }

 private:
  void add(const Instant& from, const Instant& to) {
    offsets_.emplace_back(from - anchor_, to - anchor_);
    week_total_ = week_total_ + (to - from);
  }

  // The working time in [anchor, t).
  Duration before(const Instant& t) const {
    const Duration offset = t - anchor_;
    const std::int64_t weeks = offset.seconds / kWeekSeconds;
    const Duration rest = offset - Duration::from_seconds(weeks * kWeekSeconds);
    Duration total = make_duration(week_total_.seconds * weeks,
                                   static_cast<std::int64_t>(week_total_.nanos) * weeks);
    for (const auto& [from, to] : offsets_) {
      if (rest <= from) break;
      total = total + (std::min(rest, to) - from);
    }
    return total;
  }

  Instant anchor_;
  std::vector<std::pair<Duration, Duration>> offsets_;  // sorted, disjoint, within one week
  Duration week_total_ = Duration::zero();
};

bool has_leap_second(const Instant& t) {
  return t.time.nanos >= static_cast<std::uint32_t>(kNanosPerSecond);
}

bool any_leap_second(const std::vector<PlenvoraWeeklyRule>& rules) {
  return std::any_of(rules.begin(), rules.end(), [](const PlenvoraWeeklyRule& r) {
    return r.start.nanos >= static_cast<std::uint32_t>(kNanosPerSecond) ||
           r.end.nanos >= static_cast<std::uint32_t>(kNanosPerSecond);
  });
}

bool any_leap_second(const std::vector<TimeWindow>& windows) {
  return std::any_of(windows.begin(), windows.end(), [](const TimeWindow& w) {
    return has_leap_second(w.start) || has_leap_second(w.end);
  });
}

// The spans where one-off items open or set the capacity, clipped and merged.
std::vector<TimeWindow> irregular_spans(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  std::vector<TimeWindow> spans;
  extend_clipped_windows(spans, calendar.open_windows, range);
  extend_clipped_entries(spans, calendar.entries, kEntryOpen, range);
  for (const PlenvoraCapacityWindow& c : calendar.capacity_windows) {
    if (auto w = clip(c.window, range)) spans.push_back(*w);
  }
  extend_clipped_entries(spans, calendar.entries, kEntryCapacity, range);
  return normalize_windows(std::move(spans));
}

std::vector<TimeWindow> closed_spans(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  std::vector<TimeWindow> spans;
  extend_clipped_windows(spans, calendar.closed_windows, range);
  extend_clipped_entries(spans, calendar.entries, kEntryClosed, range);
  return normalize_windows(std::move(spans));
}

// The working time of a span evaluated in full. The span is not empty, so this cannot fail.
Duration evaluated(const PlenvoraCalendar& calendar, const TimeWindow& span) {
  const std::vector<TimeWindow> working =
      collect_capacity_windows(calendar, span.start, span.end, 1).value();
  Duration total = Duration::zero();
  for (const TimeWindow& w : working) total = total + w.length();
  return total;
}

}  // namespace

std::optional<Duration> sum_simple_working_duration(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Instant& end) {
  const Date anchor_date{start.date.days - start.date.weekday()};
  // On the last date an overnight rule has no next day to run into, so that week differs.
  if (anchor_date.days - 1 < Date::kMinDays || anchor_date.days + 8 > Date::kMaxDays ||
      end.date.days >= Date::kMaxDays || has_leap_second(start) || has_leap_second(end) ||
      any_leap_second(calendar.open_rules) || any_leap_second(calendar.break_rules)) {
    return std::nullopt;
  }
  const TimeWindow range{start, end};
  const std::vector<TimeWindow> irregular = irregular_spans(calendar, range);
  if (irregular.size() > kMostIrregularSpans) return std::nullopt;
  const std::vector<TimeWindow> closed = closed_spans(calendar, range);
  if (any_leap_second(irregular) || any_leap_second(closed)) return std::nullopt;

  Duration total = Duration::zero();
  for (const TimeWindow& span : irregular) total = total + evaluated(calendar, span);
  // Elsewhere the capacity is the default one wherever the rules open and nothing closes.
  if (calendar.default_capacity <= 0) return total;
  const WeeklyWork weekly(calendar, at(anchor_date, TimeOfDay{0, 0}));
  auto add_regular = [&](const Instant& from, const Instant& to) {
    if (!(from < to)) return;
    total = total + weekly.within(from, to);
    for (const TimeWindow& c : closed) {
      if (auto part = clip(c, {from, to})) total = total - weekly.within(part->start, part->end);
    }
  };
  Instant cursor = start;
  for (const TimeWindow& span : irregular) {
    add_regular(cursor, span.start);
    cursor = span.end;
  }
  add_regular(cursor, end);
  return total;
}

}  // namespace plenvora
