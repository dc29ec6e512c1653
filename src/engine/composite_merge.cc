#include "engine/composite_merge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace plenvora {
namespace {

// The smallest of a fixed number of capacities, each one changed in logarithmic time: a binary
// tree whose leaves are the capacities and whose inner nodes are the smaller of their children.
class MinimumTree {
 public:
  explicit MinimumTree(std::size_t count)
      : count_(count), nodes_(2 * count, std::numeric_limits<std::int32_t>::max()) {}

  void set(std::size_t index, std::int32_t capacity) {
    std::size_t node = count_ + index;
    nodes_[node] = capacity;
    for (node /= 2; node >= 1; node /= 2) {
      nodes_[node] = std::min(nodes_[2 * node], nodes_[2 * node + 1]);
    }
  }

  // Every leaf lies below node 1, whatever the count, and the minimum ignores how they group.
  std::int32_t minimum() const noexcept { return nodes_[1]; }

 private:
  std::size_t count_;
  std::vector<std::int32_t> nodes_;
};

// Where one timeline's capacity changes.
struct CapacityChange {
  Instant at;
  std::uint32_t timeline;
  std::int32_t capacity;
};

// Where a window of one list begins (+1) or ends (-1).
struct WindowEdge {
  Instant at;
  int step;
};

}  // namespace

std::vector<const PlenvoraCalendar*> distinct_simple_members(const PlenvoraCalendar& calendar) {
  std::vector<const PlenvoraCalendar*> simples;
  std::unordered_set<const PlenvoraCalendar*> seen;
  std::vector<const PlenvoraCalendar*> pending{&calendar};
  while (!pending.empty()) {
    const PlenvoraCalendar* next = pending.back();
    pending.pop_back();
    if (!seen.insert(next).second) continue;
    if (!next->is_composite()) {
      simples.push_back(next);
      continue;
    }
    const std::vector<ComponentList::Member>& members = next->components.members();
    for (auto it = members.rbegin(); it != members.rend(); ++it) pending.push_back(it->get());
  }
  return simples;
}

std::vector<PlenvoraStateWindow> merge_minimum_capacity(
    const std::vector<std::vector<PlenvoraStateWindow>>& timelines) {
  if (timelines.size() == 1) return timelines.front();
  std::vector<CapacityChange> changes;
  for (std::uint32_t t = 0; t < timelines.size(); ++t) {
    for (const PlenvoraStateWindow& s : timelines[t]) {
      changes.push_back({s.window.start, t, s.capacity});
    }
  }
  // A timeline changes at most once at an instant, so the order among equal instants is free.
  std::sort(changes.begin(), changes.end(),
            [](const CapacityChange& a, const CapacityChange& b) { return a.at < b.at; });
  const Instant end = timelines.front().back().window.end;
  MinimumTree capacities(timelines.size());
  std::vector<PlenvoraStateWindow> out;
  for (std::size_t i = 0; i < changes.size();) {
    const Instant at = changes[i].at;
    for (; i < changes.size() && changes[i].at == at; ++i) {
      capacities.set(changes[i].timeline, changes[i].capacity);
    }
    append_segment(out, at, i < changes.size() ? changes[i].at : end, capacities.minimum());
  }
  return out;
}

std::vector<TimeWindow> intersect_window_lists(const std::vector<std::vector<TimeWindow>>& lists) {
  if (lists.size() == 1) return lists.front();
  std::vector<WindowEdge> edges;
  for (const std::vector<TimeWindow>& list : lists) {
    for (const TimeWindow& w : list) {
      edges.push_back({w.start, 1});
      edges.push_back({w.end, -1});
    }
  }
  // Ends before starts at the same instant. The windows of one list neither overlap nor touch, so
  // no list is counted twice, the common time is where every list is counted, and two pieces of
  // it never touch: where one ends, a list has just left and cannot come back at once.
  std::sort(edges.begin(), edges.end(), [](const WindowEdge& a, const WindowEdge& b) {
    return a.at < b.at || (a.at == b.at && a.step < b.step);
  });
  const int all = static_cast<int>(lists.size());
  std::vector<TimeWindow> out;
  int inside = 0;
  Instant from{};
  for (const WindowEdge& edge : edges) {
    if (edge.step > 0) {
      if (++inside == all) from = edge.at;
      continue;
    }
    if (inside-- == all) out.push_back({from, edge.at});
  }
  return out;
}

}  // namespace plenvora
