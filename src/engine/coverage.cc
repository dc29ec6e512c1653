#include "engine/coverage.h"

namespace plenvora {

bool covers_without_gap(const std::vector<TimeWindow>& windows, const TimeWindow& target) noexcept {
  Instant cursor = target.start;
  for (const TimeWindow& w : windows) {
    if (w.start > cursor) return false;
    if (w.end > cursor) cursor = w.end;
    if (cursor >= target.end) return true;
  }
  return cursor >= target.end;
}

}  // namespace plenvora
