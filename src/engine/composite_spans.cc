#include "engine/composite_spans.h"

#include <optional>
#include <utility>

#include "engine/open_windows.h"
#include "engine/repeating_week.h"

namespace plenvora {
namespace {

// The items of the effect of every member within the range, normalised.
std::vector<TimeWindow> items_of(const std::vector<const PlenvoraCalendar*>& members,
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
  const std::vector<TimeWindow> closed = items_of(members, ItemEffect::kClosed, range);
  std::vector<TimeWindow> open = cut_windows({range}, closed);
  if (open.empty()) return open;
  // Each member opens only where its rules or its own open items do, so where the rules never
  // open together the composite opens only where some open item does.
  const std::optional<std::vector<WeekSpan>> week = shared_week(members, range);
  if (week && week->empty()) open = cut_windows(items_of(members, ItemEffect::kOpen, range), closed);
  return bridge_short_gaps(std::move(open));
}

}  // namespace plenvora
