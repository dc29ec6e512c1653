#include "engine/working_duration.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/active_set.h"
#include "engine/repeating_week.h"
#include "engine/week_pattern.h"

namespace plenvora {
namespace {

constexpr Duration kFirstStretch = Duration::from_seconds(4 * kWeekSeconds);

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

// Working time as whole weeks of one WeeklyWork and nanoseconds: pieces add up in plain integers
// and become a duration once.
struct WeekCount {
  std::int64_t weeks = 0;
  std::int64_t nanos = 0;  // any sign, folded into weeks before it nears the 64-bit bound
};

// A week pattern repeated every week from a midnight that starts a week. The instants it is asked
// about carry no leap second.
class WeeklyWork {
 public:
  WeeklyWork(const WeekPattern& pattern, const Instant& anchor)
      : pattern_(pattern), anchor_(anchor) {}

  // Adds the working time in [from, to) to the count; anchor <= from <= to.
  void count_within(const Instant& from, const Instant& to, WeekCount& count) const {
    const WeekCount a = count_before(from);
    const WeekCount b = count_before(to);
    count.weeks += b.weeks - a.weeks;
    count.nanos += b.nanos - a.nanos;  // each in [0, kWeekNanos]
    constexpr std::int64_t kFoldAt = std::int64_t{1} << 62;
    if (count.nanos > kFoldAt || count.nanos < -kFoldAt) {
      count.weeks += count.nanos / pattern_.total();
      count.nanos %= pattern_.total();
    }
  }

  Duration duration(const WeekCount& count) const {
    // The date range holds fewer than 2^25 weeks, so neither product leaves 64 bits.
    const std::int64_t total = pattern_.total();
    return make_duration(count.weeks * (total / kNanosPerSecond),
                         count.weeks * (total % kNanosPerSecond) + count.nanos);
  }

  // The earliest instant t at which the working time in [from, t) reaches amount; anchor <= from,
  // amount above 0 and at most the working time that follows from.
  Instant reach(const Instant& from, const Duration& amount) const {
    // The week in which the target is reached: that many whole weeks give less than it.
    const Duration before = duration(count_before(from));
    const auto [weeks, short_of_target] =
        divide(before + amount - Duration{0, 1}, pattern_.total());
    return anchor_ + make_duration(weeks * kWeekSeconds, pattern_.reach(short_of_target + 1));
  }

 private:
  // The working time in [anchor, t): the whole weeks before t, and the time of t's week before it.
  WeekCount count_before(const Instant& t) const {
    const std::int64_t days = std::int64_t{t.date.days} - anchor_.date.days;
    const std::int64_t weeks = days / 7;
    const std::int64_t rest = (days - 7 * weeks) * kDayNanos +
                              std::int64_t{t.time.seconds} * kNanosPerSecond + t.time.nanos;
    return {weeks, pattern_.before(rest)};
  }

  const WeekPattern& pattern_;
  Instant anchor_;
};

// What the one-off items make of a piece of a range in which none begins or ends.
struct PieceState {
  bool opened;  // an open window or entry holds it
  bool closed;  // a closed window or entry holds it
  std::int32_t capacity;
};

// The one-off items that reach into a range, as the pieces between their bounds.
class ItemPieces {
 public:
  // Nothing when a bound of an item within the range carries a leap second.
  static std::optional<ItemPieces> of(const PlenvoraCalendar& calendar, const TimeWindow& range) {
    ItemPieces pieces(calendar, range);
    const bool leap = std::any_of(pieces.bounds_.begin(), pieces.bounds_.end(),
                                  [](const Bound& b) { return has_leap_second(b.at); });
    if (leap) return std::nullopt;
    return pieces;
  }

  // Hands each piece with its state to `visit`, in time order, until it answers true; answers
  // whether it did.
  template <class Visit>
  bool visit(Visit visit) const {
    ActiveSet capacities(capacities_.size());
    int opened = 0;
    int closed = 0;
    Instant cursor = range_.start;
    for (auto bound = bounds_.begin();;) {
      for (; bound != bounds_.end() && bound->at == cursor; ++bound) {
        const int step = bound->starts ? 1 : -1;
        if (bound->effect == ItemEffect::kOpen) opened += step;
        if (bound->effect == ItemEffect::kClosed) closed += step;
        if (bound->effect != ItemEffect::kCapacity) continue;
        if (bound->starts) {
          capacities.insert(bound->rank);
        } else {
          capacities.erase(bound->rank);
        }
      }
      const Instant next = bound == bounds_.end() ? range_.end : bound->at;
      if (cursor < next) {
        const std::optional<std::uint64_t> top =
            capacities_.empty() ? std::nullopt : capacities.largest();
        const PieceState state{opened > 0, closed > 0, top ? capacities_[*top] : default_};
        if (visit(cursor, next, state)) return true;
      }
      if (bound == bounds_.end()) return false;
      cursor = next;
    }
  }

 private:
  static constexpr std::size_t kUsualBounds = 16;  // those of a short range's few items

  struct Bound {
    Instant at;
    std::uint32_t rank;  // of a capacity item: its place in precedence order
    ItemEffect effect;
    bool starts;
  };

  ItemPieces(const PlenvoraCalendar& calendar, const TimeWindow& range)
      : range_(range), default_(calendar.default_capacity) {
    bounds_.reserve(kUsualBounds);
    const ItemIndex& index = indexed_items(calendar);
    for (ItemEffect effect : {ItemEffect::kOpen, ItemEffect::kClosed}) {
      index.overlapping(effect, range.start, range.end,
                        [&](const IndexedItem& item) { add(item, effect, 0); });
    }
    std::vector<IndexedItem> capacity;
    index.overlapping(ItemEffect::kCapacity, range.start, range.end,
                      [&](const IndexedItem& item) { capacity.push_back(item); });
    std::sort(capacity.begin(), capacity.end(),
              [](const IndexedItem& a, const IndexedItem& b) { return takes_precedence(b, a); });
    for (const IndexedItem& item : capacity) {
      add(item, ItemEffect::kCapacity, static_cast<std::uint32_t>(capacities_.size()));
      capacities_.push_back(item.capacity);
    }
    // Items that do not overlap come in start order, and so do their bounds.
    const auto earlier = [](const Bound& a, const Bound& b) { return a.at < b.at; };
    if (!std::is_sorted(bounds_.begin(), bounds_.end(), earlier)) {
      std::sort(bounds_.begin(), bounds_.end(), earlier);
    }
  }

  void add(const IndexedItem& item, ItemEffect effect, std::uint32_t rank) {
    const TimeWindow w = *clip(item.window, range_);
    bounds_.push_back({w.start, rank, effect, true});
    bounds_.push_back({w.end, rank, effect, false});
  }

  TimeWindow range_;
  std::int32_t default_;
  std::vector<Bound> bounds_;             // sorted by instant
  std::vector<std::int32_t> capacities_;  // of the capacity items, in precedence order
};

// The working time of a piece: where the rules open and no break falls, or, where a one-off item
// opens, wherever no break falls; nothing where an item closes or the capacity is 0.
class Weeks {
 public:
  Weeks(const PlenvoraCalendar& calendar, const Instant& anchor)
      : Weeks(kept_rule_patterns(calendar), anchor) {}

  // Working time counted by the WeeklyWork that gives it.
  struct Count {
    WeekCount rules;
    WeekCount unbroken;
  };

  void count(const Instant& from, const Instant& to, const PieceState& state,
             Count& count) const {
    if (state.closed || state.capacity <= 0) return;
    if (state.opened) {
      unbroken_.count_within(from, to, count.unbroken);
    } else {
      rules_.count_within(from, to, count.rules);
    }
  }

  Duration duration(const Count& count) const {
    return rules_.duration(count.rules) + unbroken_.duration(count.unbroken);
  }

  Duration working(const Instant& from, const Instant& to, const PieceState& state) const {
    Count piece;
    count(from, to, state, piece);
    return duration(piece);
  }

  // Where amount runs out from `from` on, within a piece that holds at least that much.
  Instant reach(const Instant& from, const Duration& amount, const PieceState& state) const {
    return (state.opened ? unbroken_ : rules_).reach(from, amount);
  }

 private:
  Weeks(const RulePatterns& patterns, const Instant& anchor)
      : rules_(patterns.rules, anchor), unbroken_(patterns.unbroken, anchor) {}

  WeeklyWork rules_;
  WeeklyWork unbroken_;
};

// Takes the working time of a simple calendar in time order, whole weeks of rules at once, until
// a duration is used up.
class WorkWalk {
 public:
  WorkWalk(const PlenvoraCalendar& calendar, const Instant& start, const Duration& duration)
      : calendar_(calendar), weeks_(calendar, week_anchor(start)), remaining_(duration) {}

  // Walks [from, to), which follows what was walked before. Nothing when one week of rules cannot
  // stand for the weeks of that range; otherwise whether the duration ran out in it.
  std::optional<bool> walk(const Instant& from, const Instant& to) {
    const TimeWindow range{from, to};
    if (!weeks_repeat(calendar_, range)) return std::nullopt;
    const std::optional<ItemPieces> pieces = ItemPieces::of(calendar_, range);
    if (!pieces) return std::nullopt;
    return pieces->visit([&](const Instant& a, const Instant& b, const PieceState& state) {
      const Duration available = weeks_.working(a, b, state);
      if (remaining_ <= available) {
        end_ = weeks_.reach(a, remaining_, state);
        return true;
      }
      remaining_ = remaining_ - available;
      return false;
    });
  }

  // Where the duration ran out, once walk answered true.
  const Instant& end() const { return end_; }

 private:
  const PlenvoraCalendar& calendar_;
  Weeks weeks_;
  Duration remaining_;
  Instant end_{};
};

}  // namespace

std::optional<Duration> sum_simple_working_duration(const PlenvoraCalendar& calendar,
                                                    const Instant& start, const Instant& end) {
  const TimeWindow range{start, end};
  if (!weeks_repeat(calendar, range)) return std::nullopt;
  const std::optional<ItemPieces> pieces = ItemPieces::of(calendar, range);
  if (!pieces) return std::nullopt;
  const Weeks weeks(calendar, week_anchor(start));
  Weeks::Count count;
  pieces->visit([&](const Instant& a, const Instant& b, const PieceState& state) {
    weeks.count(a, b, state, count);
    return false;
  });
  return weeks.duration(count);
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
