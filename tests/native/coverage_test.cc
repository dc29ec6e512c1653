#include "engine/coverage.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace plenvora {
namespace {

Instant hour(int h) { return at(*Date::from_civil(2024, 3, 4), TimeOfDay::from_hms(h, 0, 0)); }

std::vector<TimeWindow> windows(std::initializer_list<std::pair<int, int>> hours) {
  std::vector<TimeWindow> out;
  for (const auto& [start, end] : hours) out.push_back({hour(start), hour(end)});
  return out;
}

TEST(Coverage, WalksTheWindowsFromTheTargetStart) {
  const struct {
    const char* name;
    std::vector<TimeWindow> windows;
    int start, end;
    bool covered;
  } kCases[] = {
      {"no windows", {}, 9, 17, false},
      {"exact fit", windows({{9, 17}}), 9, 17, true},
      {"wider window", windows({{8, 18}}), 9, 17, true},
      {"starts late", windows({{10, 17}}), 9, 17, false},
      {"ends early", windows({{9, 16}}), 9, 17, false},
      {"gap in the middle", windows({{9, 12}, {13, 17}}), 9, 17, false},
      {"window before the target, then cover", windows({{1, 2}, {9, 17}}), 9, 17, true},
      {"window before the target, then gap", windows({{1, 2}, {10, 17}}), 9, 17, false},
      {"covered before the last window", windows({{9, 17}, {20, 21}}), 9, 12, true},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(covers_without_gap(c.windows, {hour(c.start), hour(c.end)}), c.covered) << c.name;
  }
}

}  // namespace
}  // namespace plenvora
