/*
 * Checks the window helpers on instants of one fixed day. Windows are half-open. normalize_windows
 * drops empty and inverted windows, then sorts and merges the rest. clip and intersect give
 * nothing when the overlap is empty. The capacity filters keep input order without merging, and
 * working_duration adds only pieces with positive capacity.
 */
#include "engine/time_window.h"

#include <gtest/gtest.h>

namespace plenvora {
namespace {

// Every instant falls on the same day, so windows compare by hour and minute alone.
Instant hm(std::uint32_t h, std::uint32_t m = 0) {
  return at(*Date::from_civil(2024, 1, 8), TimeOfDay::from_hms(h, m, 0));
}
TimeWindow w(std::uint32_t h1, std::uint32_t m1, std::uint32_t h2, std::uint32_t m2) {
  return {hm(h1, m1), hm(h2, m2)};
}

TEST(NormalizeWindows, Cases) {
  const struct {
    const char* name;
    std::vector<TimeWindow> input;
    std::vector<TimeWindow> expected;
  } kCases[] = {
      {"empty list", {}, {}},
      {"only empty and inverted", {w(10, 0, 10, 0), w(12, 0, 11, 0)}, {}},
      {"touching merge", {w(10, 0, 12, 0), w(12, 0, 13, 0)}, {w(10, 0, 13, 0)}},
      {"contained disappears", {w(10, 0, 12, 0), w(11, 0, 11, 30)}, {w(10, 0, 12, 0)}},
      {"unsorted input", {w(9, 0, 10, 0), w(8, 0, 9, 0)}, {w(8, 0, 10, 0)}},
      {"same start ordered by end", {w(8, 0, 12, 0), w(8, 0, 9, 0), w(13, 0, 14, 0)},
       {w(8, 0, 12, 0), w(13, 0, 14, 0)}},
      {"identical windows", {w(8, 0, 9, 0), w(8, 0, 9, 0)}, {w(8, 0, 9, 0)}},
      {"disjoint stay apart", {w(13, 0, 14, 0), w(8, 0, 9, 0)}, {w(8, 0, 9, 0), w(13, 0, 14, 0)}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(normalize_windows(c.input), c.expected) << c.name;
  }
}

TEST(TimeWindowOperations, ClipIntersectHold) {
  // Windows that only touch give no clip, in either order; a real overlap yields just the shared
  // part.
  EXPECT_FALSE(clip(w(8, 0, 10, 0), w(10, 0, 12, 0)));
  EXPECT_EQ(clip(w(8, 0, 11, 0), w(10, 0, 12, 0)), w(10, 0, 11, 0));
  EXPECT_FALSE(clip(w(12, 0, 13, 0), w(10, 0, 12, 0)));
  EXPECT_FALSE(intersect(w(8, 0, 12, 0), w(12, 0, 17, 0)));
  EXPECT_EQ(intersect(w(8, 0, 12, 0), w(11, 0, 17, 0)), w(11, 0, 12, 0));
  EXPECT_TRUE(w(8, 0, 12, 0).holds(hm(8)));
  // The end is excluded, and an empty window holds nothing, not even its own start.
  EXPECT_FALSE(w(8, 0, 12, 0).holds(hm(12)));
  EXPECT_FALSE(w(8, 0, 8, 0).holds(hm(8)));
  // 4 hours 30 minutes is 4 × 3600 + 1800 = 16200 seconds.
  EXPECT_EQ(w(8, 0, 12, 30).length(), Duration::from_seconds(4 * 3600 + 1800));
}

TEST(CapacityFilters, KeepInInputOrderWithoutMerging) {
  const std::vector<PlenvoraStateWindow> states = {
      {w(8, 0, 9, 0), 0}, {w(9, 0, 10, 0), 2}, {w(10, 0, 11, 0), 3}, {w(11, 0, 12, 0), 0}};
  // Minimum 0 keeps every state, zero-capacity ones included.
  EXPECT_EQ(keep_capacity_at_least(states, 0).size(), 4u);
  EXPECT_EQ(keep_capacity_at_least(states, 3), (std::vector<TimeWindow>{w(10, 0, 11, 0)}));
  EXPECT_EQ(keep_timeline_capacity_at_least(states, 2),
            (std::vector<TimeWindow>{w(9, 0, 10, 0), w(10, 0, 11, 0)}));
  EXPECT_EQ(keep_positive_capacity(states),
            (std::vector<TimeWindow>{w(9, 0, 10, 0), w(10, 0, 11, 0)}));
  EXPECT_EQ(keep_zero_capacity(states),
            (std::vector<TimeWindow>{w(8, 0, 9, 0), w(11, 0, 12, 0)}));
}

TEST(WorkingDuration, AddsOnlyWorkingStates) {
  EXPECT_EQ(working_duration({}), Duration::zero());
  // 08:00–09:30 at capacity 1 gives 90 minutes and 12:00–12:15 at capacity 3 gives 15; the
  // zero-capacity piece adds nothing, so the total is 105 minutes.
  EXPECT_EQ(working_duration({{w(8, 0, 9, 30), 1}, {w(9, 30, 12, 0), 0}, {w(12, 0, 12, 15), 3}}),
            Duration::from_seconds(105 * 60));
  // A negative capacity counts as not working, just like zero.
  EXPECT_EQ(working_duration({{w(8, 0, 9, 0), 0}, {w(9, 0, 10, 0), -1}}), Duration::zero());
}

}  // namespace
}  // namespace plenvora
