#include "engine/composite_spans.h"

#include <optional>
#include <span>
#include <utility>

#include "engine/open_windows.h"
#include "engine/repeating_week.h"

namespace plenvora {
namespace {

// The items of the effect of every member within the range, normalised.
std::vector<TimeWindow> items_of(std::span<const PlenvoraCalendar* const> members,
                                 ItemEffect effect, const TimeWindow& range) {
  std::vector<TimeWindow> out;
  for (const PlenvoraCalendar* member : members) {
    extend_clipped_items(out, indexed_items(*member), effect, range);
  }
  return normalize_windows(std::move(out));
}

// Joins windows less than a week apart.
std::vector<TimeWindow> bridge_short_gaps(std::vector<TimeWindow> spans) {
  const Duration week = Duration::from_seconds(kWeekSeconds);
  std::vector<TimeWindow> out;
  for (const TimeWindow& span : spans) {
    if (!out.empty() && span.start - out.back().end < week) {
      out.back().end = span.end;
    } else {
      out.push_back(span);
    }
  }
  return out;
}

}  // namespace

std::vector<TimeWindow> spans_that_may_open(const std::vector<const PlenvoraCalendar*>& members,
                                            const TimeWindow& range) {
  // Cut member by member, so that a member closed throughout ends the search before the other
  // members' items are looked up.
  std::vector<TimeWindow> open{range};
  std::vector<TimeWindow> closed;
  for (const PlenvoraCalendar* member : members) {
    const std::vector<TimeWindow> own = items_of({&member, 1}, ItemEffect::kClosed, range);
    open = cut_windows(open, own);
    if (open.empty()) return open;
    closed.insert(closed.end(), own.begin(), own.end());
  }
  // Each member opens only where its rules or its own open items do, so where the rules never
  // open together the composite opens only where some open item does.
  const std::optional<std::vector<WeekSpan>> week = shared_week(members, range);
  if (week && week->empty()) {
    open = cut_windows(items_of(members, ItemEffect::kOpen, range),
                       normalize_windows(std::move(closed)));
  }
  return bridge_short_gaps(std::move(open));
}

bool spans_worth_finding(const TimeWindow& range) {
  return !(range.end - range.start < Duration::from_seconds(4 * kWeekSeconds));
}

}  // namespace plenvora
