#include "engine/composite_merge.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>
#include <utility>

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

// The time two normalised lists share, normalised: its pieces are separated by a gap of one list.
std::vector<TimeWindow> intersect_two(const std::vector<TimeWindow>& a,
                                      const std::vector<TimeWindow>& b) {
  std::vector<TimeWindow> out;
  out.reserve(std::max(a.size(), b.size()));
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    const Instant start = std::max(i->start, j->start);
    const Instant end = std::min(i->end, j->end);
    if (start < end) out.push_back({start, end});
    if (i->end < j->end) {
      ++i;
    } else {
      ++j;
    }
  }
  return out;
}

}  // namespace

std::vector<const PlenvoraCalendar*> distinct_simple_members(const PlenvoraCalendar& calendar) {
  // A member with a single owner appears once below the one list that holds it, so only members
  // with several owners are looked up among those seen. Were an owner count stale, a member would
  // at worst be evaluated twice, which changes no minimum.
  struct Visit {
    const PlenvoraCalendar* calendar;
    bool shared;
  };
  std::vector<const PlenvoraCalendar*> simples;
  std::unordered_set<const PlenvoraCalendar*> seen;
  std::vector<Visit> pending{{&calendar, false}};
  while (!pending.empty()) {
    const Visit next = pending.back();
    pending.pop_back();
    if (next.shared && !seen.insert(next.calendar).second) continue;
    if (!next.calendar->is_composite()) {
      simples.push_back(next.calendar);
      continue;
    }
    const std::vector<ComponentList::Member>& members = next.calendar->components.members();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
      pending.push_back({it->get(), it->use_count() > 1});
    }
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

std::vector<TimeWindow> intersect_window_lists(std::vector<std::vector<TimeWindow>> lists) {
  // Lists intersected in pairs, round after round: a result holds at most as many windows as its
  // two lists together, so each round costs at most the windows of all lists.
  while (lists.size() > 1) {
    std::vector<std::vector<TimeWindow>> next;
    next.reserve((lists.size() + 1) / 2);
    for (std::size_t i = 0; i + 1 < lists.size(); i += 2) {
      next.push_back(intersect_two(lists[i], lists[i + 1]));
      if (next.back().empty()) return {};
    }
    if (lists.size() % 2 == 1) next.push_back(std::move(lists.back()));
    lists = std::move(next);
  }
  return std::move(lists.front());
}

}  // namespace plenvora
