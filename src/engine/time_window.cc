#include "engine/time_window.h"

#include <algorithm>

namespace plenvora {
namespace {

template <class Keep>
std::vector<TimeWindow> keep_windows(const std::vector<PlenvoraStateWindow>& states, Keep keep) {
  std::vector<TimeWindow> out;
  out.reserve(states.size());
  for (const PlenvoraStateWindow& s : states) {
    if (keep(s.capacity)) out.push_back(s.window);
  }
  return out;
}

}  // namespace

void sort_windows(std::vector<TimeWindow>& windows) {
  const auto before = [](const TimeWindow& a, const TimeWindow& b) {
    return a.start < b.start || (a.start == b.start && a.end < b.end);
  };
  // Windows that compare equal are the same value, so an unstable sort gives the same order.
  // Lists that come sorted (the windows of rules in time order, or windows normalised before)
  // skip it: a long range of them would cost a sort of every window for nothing.
  if (!std::is_sorted(windows.begin(), windows.end(), before)) {
    std::sort(windows.begin(), windows.end(), before);
  }
}

std::vector<TimeWindow> normalize_windows(std::vector<TimeWindow> windows) {
  std::erase_if(windows, [](const TimeWindow& w) { return w.is_empty(); });
  sort_windows(windows);
  // Merged in place: the merged windows never outnumber those already read.
  std::size_t kept = 0;
  for (const TimeWindow& w : windows) {
    if (kept > 0 && w.start <= windows[kept - 1].end) {
      windows[kept - 1].end = std::max(windows[kept - 1].end, w.end);
    } else {
      windows[kept++] = w;
    }
  }
  windows.resize(kept);
  return windows;
}

std::vector<TimeWindow> keep_positive_capacity(std::vector<PlenvoraStateWindow> states) {
  return keep_windows(states, [](std::int32_t c) { return c > 0; });
}

std::vector<TimeWindow> keep_capacity_at_least(std::vector<PlenvoraStateWindow> states,
                                               std::int32_t minimum) {
  return keep_windows(states, [minimum](std::int32_t c) { return c >= minimum; });
}

std::vector<TimeWindow> keep_timeline_capacity_at_least(std::vector<PlenvoraStateWindow> states,
                                                        std::int32_t minimum) {
  return keep_capacity_at_least(std::move(states), minimum);
}

std::vector<TimeWindow> keep_zero_capacity(std::vector<PlenvoraStateWindow> states) {
  return keep_windows(states, [](std::int32_t c) { return c == 0; });
}

Duration working_duration(const std::vector<PlenvoraStateWindow>& states) {
  Duration total = Duration::zero();
  for (const PlenvoraStateWindow& s : states) {
    if (s.capacity > 0) total = total + s.window.length();
  }
  return total;
}

}  // namespace plenvora
