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
    c.default_capacity = capacity();
    for (int i = below(10); i > 0; --i) c.open_rules.push_back(rule());
    for (int i = below(3); i > 0; --i) c.break_rules.push_back(rule());
    add_items(c);
    return c;
  }

  // Rules that give one state the whole week, with items of every kind: open throughout, in
  // pieces that may run overnight and overlap; never open, without open rules or with breaks
  // that cover them, perhaps breaking what the items open in part.
  PlenvoraCalendar unchanging() {
    PlenvoraCalendar c;
    c.default_capacity = capacity();
    switch (below(4)) {
      case 0:
        for (std::uint8_t day = 0; day < 7; ++day) {
          const TimeOfDay split = hm(1 + below(23), 30 * below(2));
          c.open_rules.push_back({day, hm(0), split});
          c.open_rules.push_back({day, split, hm(0)});  // overnight, to the next midnight
        }
        for (int i = below(3); i > 0; --i) c.open_rules.push_back(rule());
        break;
      case 1:
        for (int i = below(3); i > 0; --i) c.break_rules.push_back(rule());
        break;
      default:
        for (int i = below(6); i > 0; --i) c.open_rules.push_back(rule());
        c.break_rules = c.open_rules;
        for (int i = below(2); i > 0; --i) c.break_rules.push_back(rule());
        break;
    }
    add_items(c);
    return c;
  }

  // A calendar closed for days at a stretch: by a closed window or by holidays back to back.
  PlenvoraCalendar closed_for_long() {
    PlenvoraCalendar c = below(2) == 0 ? simple() : unchanging();
    const int first = below(14);
    const int length = 3 + below(12);
    if (below(2) == 0) {
      c.closed_windows.push_back({day_at(first, 0), day_at(first + length, 0)});
    } else {
      for (int day = first; day < first + length; ++day) {
        c.entries.push_back({"h" + std::to_string(day), {day_at(day, 0), day_at(day + 1, 0)}, 0,
                             kEntryClosed});
      }
    }
    return c;
  }

  // Composites of members whose weeks hold no change, of members that never open together and of
  // members closed for long spans, beside generated ones; or one such simple calendar.
  PlenvoraCalendar unchanging_calendar() {
    const auto member = [&] {
      switch (below(4)) {
        case 0:
          return unchanging();
        case 1:
          return closed_for_long();
        default:
          return below(2) == 0 ? simple() : mostly_open();
      }
    };
    switch (below(5)) {
      case 0:
        return unchanging();
      case 1:
        return pair(weekdays_only(), weekend_only());
      case 2:
        return pair(pair(member(), member()), member());
      default:
        return pair(member(), member());
    }
  }

  // Rules on Monday to Friday, or on the weekend only, with a few items; two such calendars never
  // open together by their rules.
  PlenvoraCalendar weekdays_only() { return on_days(1, 5); }
  PlenvoraCalendar weekend_only() {
    PlenvoraCalendar c = on_days(6, 6);
    c.open_rules.push_back({0, hm(below(24)), hm(0)});  // Sunday to midnight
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
  std::int32_t capacity() { return below(5) == 0 ? 0 : 1 + below(3); }

  PlenvoraCalendar on_days(std::uint8_t first, std::uint8_t last) {
    PlenvoraCalendar c;
    for (std::uint8_t day = first; day <= last; ++day) {
      c.open_rules.push_back({day, hm(below(12)), hm(12 + below(12))});
    }
    for (int i = below(3); i > 0; --i) c.open_windows.push_back(window());
    for (int i = below(3); i > 0; --i) c.closed_windows.push_back(window());
    return c;
  }

  // Open and closed windows, capacity windows and entries of every kind, some of no known kind.
  void add_items(PlenvoraCalendar& c) {
    for (int i = below(4); i > 0; --i) c.open_windows.push_back(window());
    for (int i = below(4); i > 0; --i) c.closed_windows.push_back(window());
    for (int i = below(5); i > 0; --i) c.capacity_windows.push_back({window(), below(6)});
    constexpr std::uint8_t kKinds[] = {kEntryOpen, kEntryClosed, kEntryCapacity, 7};
    for (int i = below(6); i > 0; --i) {
      const std::uint8_t kind = kKinds[below(4)];
      c.entries.push_back({"e" + std::to_string(i), window(),
                           kind == kEntryCapacity ? below(6) : below(6) - 3, kind});
    }
  }

  std::mt19937_64 rng_;
};

}  // namespace plenvora
