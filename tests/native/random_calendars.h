#pragma once

#include <random>
#include <string>

#include "engine_fixtures.h"

namespace plenvora {

// Random calendars over three weeks, with boundaries on a half-hour grid so that items often
// touch and coincide.
class CalendarGenerator {
 public:
  explicit CalendarGenerator(std::uint64_t seed) : rng_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Instant instant() {
    if (below(4) == 0) {
      return day_at(below(21), below(24), below(60), below(60), below(1'000'000'000));
    }
    return day_at(below(21), below(24), 30 * below(2));
  }

  // Mostly short item windows, sometimes empty ones.
  TimeWindow window() {
    const Instant start = instant();
    if (below(6) == 0) return {start, start};
    return {start, start + Duration::from_seconds(1800 * (1 + below(96)))};
  }

  TimeWindow range() {
    const Instant a = instant();
    const Instant b = below(8) == 0 ? a : instant();
    return b < a ? TimeWindow{b, a} : TimeWindow{a, b};
  }

  PlenvoraWeeklyRule rule() {
    const TimeOfDay start = hm(below(24), 30 * below(2));
    TimeOfDay end = hm(below(24), 30 * below(2));
    if (end == start) end.nanos = 1;
    return {static_cast<std::uint8_t>(below(7)), start, end};
  }

  PlenvoraCalendar simple() {
    PlenvoraCalendar c;
    c.default_capacity = below(5) == 0 ? 0 : 1 + below(3);
    for (int i = below(10); i > 0; --i) c.open_rules.push_back(rule());
    for (int i = below(3); i > 0; --i) c.break_rules.push_back(rule());
    for (int i = below(4); i > 0; --i) c.open_windows.push_back(window());
    for (int i = below(4); i > 0; --i) c.closed_windows.push_back(window());
    for (int i = below(5); i > 0; --i) c.capacity_windows.push_back({window(), below(6)});
    constexpr std::uint8_t kKinds[] = {kEntryOpen, kEntryClosed, kEntryCapacity, 7};
    for (int i = below(6); i > 0; --i) {
      const std::uint8_t kind = kKinds[below(4)];
      c.entries.push_back({"e" + std::to_string(i), window(),
                           kind == kEntryCapacity ? below(6) : below(6) - 3, kind});
    }
    return c;
  }

  // Open for two months with a few holes and capacity changes, so that long slots exist.
  PlenvoraCalendar mostly_open() {
    PlenvoraCalendar c;
    c.default_capacity = 1 + below(3);
    c.open_windows.push_back({day_at(-2, 0), day_at(60, 0)});
    for (int i = below(4); i > 0; --i) c.closed_windows.push_back(window());
    for (int i = below(2); i > 0; --i) c.break_rules.push_back(rule());
    for (int i = below(5); i > 0; --i) c.capacity_windows.push_back({window(), below(4)});
    return c;
  }

  PlenvoraCalendar calendar() {
    switch (below(4)) {
      case 0:
        return pair(simple(), simple());
      case 1:
        return pair(pair(simple(), simple()), simple());
      default:
        return simple();
    }
  }

 private:
  std::mt19937_64 rng_;
};

}  // namespace plenvora
