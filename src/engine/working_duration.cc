#include "engine/working_duration.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/open_windows.h"
#include "engine/range_queries.h"

namespace plenvora {
namespace {

constexpr std::int64_t kWeekSeconds = 604'800;
constexpr Duration kWeek = Duration::from_seconds(kWeekSeconds);
constexpr Duration kFirstStretch = Duration::from_seconds(4 * kWeekSeconds);
// Each span of one-off items is evaluated on its own; past this many, one evaluation of the whole
// range costs less.
constexpr std::size_t kMostIrregularSpans = 8;

constexpr std::int64_t kDayNanos = std::int64_t{86'400} * kNanosPerSecond;
constexpr std::int64_t kWeekNanos = 7 * kDayNanos;

// Spans of a week in nanoseconds from its start, Sunday midnight.
using WeekSpan = std::pair<std::int64_t, std::int64_t>;

std::int64_t nanos_of(const TimeOfDay& t) {
  return static_cast<std::int64_t>(t.seconds) * kNanosPerSecond + t.nanos;
}

// The quotient and remainder of a non-negative duration, counted in nanoseconds, divided by a
// count of nanoseconds in (0, kWeekNanos], by long division in steps of three decimal digits so
// that no step leaves 64 bits. The quotient must fit in 64 bits.
std::pair<std::int64_t, std::int64_t> divide(const Duration& d, std::int64_t divisor) {
  std::int64_t quotient = d.seconds / divisor;
  std::int64_t remainder = d.seconds % divisor;
  for (const std::int64_t digits : {d.nanos / 1'000'000, d.nanos / 1000 % 1000, d.nanos % 1000}) {
    const std::int64_t part = remainder * 1000 + digits;  // < 1000 * kWeekNanos
    quotient = quotient * 1000 + part / divisor;
    remainder = part % divisor;
  }
  return {quotient, remainder};
}

// The windows of weekly rules within one week, sorted and merged. A Saturday rule running past
// midnight ends in the next week; its morning part is that of the previous week's Saturday,
// which falls at the start of this one.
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

// The working time of the weekly rules alone (open rules less break rules), counted from a
// midnight that starts a week. Rule times carry no leap second.
class WeeklyWork {
 public:
  WeeklyWork(const PlenvoraCalendar& calendar, const Instant& anchor) : anchor_(anchor) {
    const std::vector<WeekSpan> open = week_spans(calendar.open_rules);
    const std::vector<WeekSpan> breaks = week_spans(calendar.break_rules);
    // Both lists are sorted and disjoint: walk them together, cutting each break out.
    auto next_break = breaks.begin();
    for (const auto& [start, end] : open) {
      std::int64_t from = start;
      while (next_break != breaks.end() && next_break->second <= from) ++next_break;
      for (auto b = next_break; b != breaks.end() && b->first < end; ++b) {
        if (from < b->first) add(from, b->first);
        from = std::max(from, b->second);
      }
      if (from < end) add(from, end);
    }
  }

  // The working time in [from, to); anchor <= from <= to.
  Duration within(const Instant& from, const Instant& to) const { return before(to) - before(from); }

  // The earliest instant t at which the working time in [from, t) reaches amount; anchor <= from,
  // amount above 0 and at most the working time that follows from.
  Instant reach(const Instant& from, const Duration& amount) const {
    // The week in which the target is reached: that many whole weeks give less than it.
    const auto [weeks, short_of_target] = divide(before(from) + amount - Duration{0, 1}, week_total_);
    std::int64_t rest = short_of_target + 1;  // (0, week_total_]
    auto span = spans_.begin();
    while (span->second - span->first < rest) {
      rest -= span->second - span->first;
      ++span;
    }
    return anchor_ + make_duration(weeks * kWeekSeconds, span->first + rest);
  }

 private:
  void add(std::int64_t from, std::int64_t to) {
    spans_.emplace_back(from, to);
    week_total_ += to - from;
  }

  // The working time in [anchor, t).
  Duration before(const Instant& t) const {
    const Duration offset = t - anchor_;
    const std::int64_t weeks = offset.seconds / kWeekSeconds;
    const std::int64_t rest =
        (offset.seconds - weeks * kWeekSeconds) * kNanosPerSecond + offset.nanos;
    // Whole weeks: the date range holds fewer than 2^25, so neither part leaves 64 bits.
    std::int64_t nanos = weeks * (week_total_ % kNanosPerSecond);
    for (const auto& [from, to] : spans_) {
      if (rest <= from) break;
      nanos += std::min(rest, to) - from;
    }
    return make_duration(weeks * (week_total_ / kNanosPerSecond), nanos);
  }

  Instant anchor_;
  std::vector<WeekSpan> spans_;  // sorted, disjoint
  std::int64_t week_total_ = 0;
};

bool has_leap_second(const Instant& t) { return t.time.in_leap_second(); }

bool any_leap_second(const std::vector<PlenvoraWeeklyRule>& rules) {
  return std::any_of(rules.begin(), rules.end(), [](const PlenvoraWeeklyRule& r) {
    return r.start.in_leap_second() || r.end.in_leap_second();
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

// The working windows of a span evaluated in full. The span is not empty, so this cannot fail.
std::vector<TimeWindow> working_windows(const PlenvoraCalendar& calendar, const TimeWindow& span) {
  return collect_capacity_windows(calendar, span.start, span.end, 1).value();
}

Duration evaluated(const PlenvoraCalendar& calendar, const TimeWindow& span) {
  Duration total = Duration::zero();
  for (const TimeWindow& w : working_windows(calendar, span)) total = total + w.length();
  return total;
}

// The one-off items of a range that the shortcuts handle apart; nothing when one week of rules
// cannot stand for the weeks of the range.
struct RangeItems {
  std::vector<TimeWindow> irregular;  // one-off opening and capacity spans, evaluated in full
  std::vector<TimeWindow> closed;
};

Instant week_anchor(const Instant& start) {
  return at(Date{start.date.days - start.date.weekday()}, TimeOfDay{0, 0});
}

std::optional<RangeItems> range_items(const PlenvoraCalendar& calendar, const TimeWindow& range) {
  const std::int32_t anchor_days = week_anchor(range.start).date.days;
  // On the last date an overnight rule has no next day to run into, so that week differs.
  if (anchor_days - 1 < Date::kMinDays || anchor_days + 8 > Date::kMaxDays ||
      range.end.date.days >= Date::kMaxDays || has_leap_second(range.start) ||
      has_leap_second(range.end) || any_leap_second(calendar.open_rules) ||
      any_leap_second(calendar.break_rules)) {
    return std::nullopt;
  }
  RangeItems items{irregular_spans(calendar, range), closed_spans(calendar, range)};
  if (any_leap_second(items.irregular) || any_leap_second(items.closed)) return std::nullopt;
  return items;
}

// Hands each piece of [from, to) outside the closed spans to `visit`, in time order, until it
// answers true. Closed spans are sorted and disjoint; successive calls move forward in time.
class OpenPieces {
 public:
  explicit OpenPieces(const std::vector<TimeWindow>& closed)
      : next_(closed.begin()), end_(closed.end()) {}

  template <class Visit>
  bool visit(const Instant& from, const Instant& to, Visit visit) {
    while (next_ != end_ && next_->end <= from) ++next_;
    Instant cursor = from;
    for (auto c = next_; c != end_ && c->start < to; ++c) {
      if (cursor < c->start && visit(cursor, c->start)) return true;
      cursor = std::max(cursor, c->end);
    }
    return cursor < to && visit(cursor, to);
  }

 private:
  std::vector<TimeWindow>::const_iterator next_;
  std::vector<TimeWindow>::const_iterator end_;
};

// Takes the working time of a simple calendar in time order, whole weeks of rules at once, until
// a duration is used up.
class WorkWalk {
 public:
  WorkWalk(const PlenvoraCalendar& calendar, const Instant& start, const Duration& duration)
      : calendar_(calendar), weekly_(calendar, week_anchor(start)), remaining_(duration) {}

  // Walks [from, to), which follows what was walked before. Nothing when one week of rules cannot
  // stand for the weeks of that range; otherwise whether the duration ran out in it.
  std::optional<bool> walk(const Instant& from, const Instant& to) {
    const std::optional<RangeItems> items = range_items(calendar_, {from, to});
    if (!items) return std::nullopt;
    OpenPieces pieces(items->closed);
    Instant cursor = from;
    for (const TimeWindow& span : items->irregular) {
      if (span.end <= cursor) continue;  // taken with an earlier evaluation
      const Instant first = std::max(span.start, cursor);
      if (walk_regular(pieces, cursor, first)) return true;
      // Each evaluation takes in the week ahead, so that spans close together share one.
      const Instant last = to - first <= kWeek ? to : std::max(span.end, first + kWeek);
      for (const TimeWindow& w : working_windows(calendar_, {first, last})) {
        if (take(w.length(), [&] { return w.start + remaining_; })) return true;
      }
      cursor = last;
    }
    return walk_regular(pieces, cursor, to);
  }

  // Where the duration ran out, once walk answered true.
  const Instant& end() const { return end_; }

 private:
  // Takes `available` working time, or, when it holds what remains, the instant `reach` gives.
  template <class Reach>
  bool take(const Duration& available, Reach reach) {
    if (remaining_ <= available) {
      end_ = reach();
      return true;
    }
    remaining_ = remaining_ - available;
    return false;
  }

  // Outside one-off spans the capacity is the default one wherever the rules open and nothing
  // closes.
  bool walk_regular(OpenPieces& pieces, const Instant& from, const Instant& to) {
    return calendar_.default_capacity > 0 &&
           pieces.visit(from, to, [&](const Instant& a, const Instant& b) {
             return take(weekly_.within(a, b), [&] { return weekly_.reach(a, remaining_); });
           });
  }

  const PlenvoraCalendar& calendar_;
  WeeklyWork weekly_;
  Duration remaining_;
  Instant end_{};
};

}  // namespace

std::optional<Duration> sum_simple_working_duration(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Instant& end) {
  const std::optional<RangeItems> items = range_items(calendar, {start, end});
  if (!items || items->irregular.size() > kMostIrregularSpans) return std::nullopt;

  Duration total = Duration::zero();
  for (const TimeWindow& span : items->irregular) total = total + evaluated(calendar, span);
  // Elsewhere the capacity is the default one wherever the rules open and nothing closes.
  if (calendar.default_capacity <= 0) return total;
  const WeeklyWork weekly(calendar, week_anchor(start));
  OpenPieces pieces(items->closed);
  auto add_regular = [&](const Instant& from, const Instant& to) {
    pieces.visit(from, to, [&](const Instant& a, const Instant& b) {
      total = total + weekly.within(a, b);
      return false;
    });
  };
  Instant cursor = start;
  for (const TimeWindow& span : items->irregular) {
    add_regular(cursor, span.start);
    cursor = span.end;
  }
  add_regular(cursor, end);
  return total;
}

std::optional<WorkEnd> advance_simple_working_time(const PlenvoraCalendar& calendar,
                                                   const Instant& start, const Duration& duration,
                                                   const Instant& search_until) {
  WorkWalk walk(calendar, start, duration);
  // The one-off items are gathered a stretch at a time, each twice as long as the one before, so
  // that a short search does not sort the items of a range that may be years long.
  Duration stretch = kFirstStretch;
  for (Instant from = start; from < search_until; stretch = stretch + stretch) {
    const Instant to = search_until - from <= stretch ? search_until : from + stretch;
    const std::optional<bool> done = walk.walk(from, to);
    if (!done) return std::nullopt;
    if (*done) return WorkEnd{walk.end()};
    from = to;
  }
  return WorkEnd{std::nullopt};
}

}  // namespace plenvora
