#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/calendar.h"
#include "engine/error.h"
#include "engine/time_window.h"

namespace plenvora {

inline constexpr std::int64_t kDefaultSearchRadiusSeconds = 604'800;  // 7 days
inline constexpr std::string_view kNonPositiveRadius = "Search radius must be positive.";

// What a window match stands for: the state at the instant (Available, Unavailable) or the kind
// of calendar item that holds it.
enum class PlenvoraWindowKind : std::uint8_t {
  kAvailable = 0,
  kUnavailable = 1,
  kOpenRule = 2,
  kOpenWindow = 3,
  kBreakRule = 4,
  kClosedWindow = 5,
  kCapacityOverride = 6,
};

// One state or calendar item that holds an instant. An absent capacity equals only an absent one.
struct PlenvoraWindowMatch {
  PlenvoraWindowKind kind;
  TimeWindow window;
  std::optional<std::int32_t> capacity;

  friend constexpr bool operator==(const PlenvoraWindowMatch&,
                                   const PlenvoraWindowMatch&) = default;
};

// The analysis of one instant; working when capacity > 0.
struct PlenvoraInstantAnalysis {
  Instant instant;
  std::int32_t capacity;
  std::optional<TimeWindow> current_window;  // the capacity segment that holds the instant
  std::optional<Instant> previous_transition;
  std::optional<Instant> next_transition;
  std::vector<PlenvoraWindowMatch> matches;

  friend bool operator==(const PlenvoraInstantAnalysis&, const PlenvoraInstantAnalysis&) = default;
};

// Which state find_current_window looks for: capacity > 0, or capacity <= 0.
enum class WantedState : std::uint8_t { kAvailable, kUnavailable };

// The search range [instant - radius, instant + radius) (7 days when no radius is given).
// ValueError when the radius is zero or negative; an instant out of the date range is a fault.
Result<TimeWindow> search_range_around(const Instant& instant,
                                       std::optional<Duration> radius = std::nullopt);

// Every query below answers from the capacity timeline of the search range around t, read as if
// evaluated whole: its ends are no transitions and they cut the current window. Each evaluates
// only windows around t that grow, on the sides it still needs, until they hold the answer, so
// its cost follows the distance to the answer and the items in the range, not the radius. Each
// fails only with the radius error of search_range_around.

// The segment that holds t, cut at the search range, when its state is the wanted one.
Result<std::optional<TimeWindow>> find_current_window(const PlenvoraCalendar& calendar,
                                                      const Instant& t,
                                                      std::optional<Duration> radius,
                                                      WantedState wanted);

// The first capacity change after t inside the search range (its ends excluded).
Result<std::optional<Instant>> find_next_transition(const PlenvoraCalendar& calendar,
                                                    const Instant& t,
                                                    std::optional<Duration> radius = std::nullopt);

// The last capacity change before t inside the search range (its ends excluded); when t is a
// change itself, the one before it.
Result<std::optional<Instant>> find_previous_transition(
    const PlenvoraCalendar& calendar, const Instant& t,
    std::optional<Duration> radius = std::nullopt);

// t when the capacity changes at t; otherwise the closer of the previous and the next change, the
// previous one on a tie.
Result<std::optional<Instant>> find_nearest_transition(
    const PlenvoraCalendar& calendar, const Instant& t,
    std::optional<Duration> radius = std::nullopt);

// The Available or Unavailable match of the segment that holds t, with the capacity at t, followed
// by the item matches of collect_matches_at.
Result<std::vector<PlenvoraWindowMatch>> collect_windows_at(
    const PlenvoraCalendar& calendar, const Instant& t,
    std::optional<Duration> radius = std::nullopt);

// Appends one match per calendar item that holds t, in the order open rules, break rules, open
// windows, closed windows (capacity 0), entries, capacity windows. Open entries report as
// OpenWindow, Closed entries as ClosedWindow, Capacity entries as CapacityOverride with their
// capacity; entries of any other kind take no part in the capacity and report nothing. A
// composite appends its components' matches in component order, to any depth, without recursion.
void collect_matches_at(const PlenvoraCalendar& calendar, const Instant& t,
                        std::vector<PlenvoraWindowMatch>& matches);

// Appends a match of the given kind for each rule window that holds t: the rules' windows on the
// day before t's date (so overnight rules that began then), then on t's date, in rule order.
void collect_rule_matches(const std::vector<PlenvoraWeeklyRule>& rules, PlenvoraWindowKind kind,
                          const Instant& t, std::vector<PlenvoraWindowMatch>& matches);

// The capacity at t, the current window of its state, the previous and next transition and the
// window matches of t, all from one walk out from t.
Result<PlenvoraInstantAnalysis> analyze_calendar_instant(
    const PlenvoraCalendar& calendar, const Instant& t,
    std::optional<Duration> radius = std::nullopt);

}  // namespace plenvora
