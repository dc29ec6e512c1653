#include "engine/composite_merge.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace plenvora {
namespace {

// Combines the lists two at a time, round after round, until one is left. A combination holds no
// more items than its two lists together, so each round costs at most the items of all lists.
// combine(a, b, out) writes into out, which is emptied first, so storage is reused.
template <class List, class Combine>
List combine_in_pairs(std::vector<List> lists, Combine combine) {
  List scratch;
  while (lists.size() > 1) {
    const std::size_t pairs = lists.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
      combine(lists[2 * i], lists[2 * i + 1], scratch);
      // lists[i] has been read already, so its storage serves the next combination.
      std::swap(lists[i], scratch);
    }
    if (lists.size() % 2 == 1) lists[pairs] = std::move(lists.back());
    lists.resize((lists.size() + 1) / 2);
  }
  return std::move(lists.front());
}

// The smaller capacity of two timelines of the same range, piece by piece.
void merge_two(const std::vector<PlenvoraStateWindow>& a, const std::vector<PlenvoraStateWindow>& b,
               std::vector<PlenvoraStateWindow>& out) {
  out.clear();
  auto i = a.begin();
  auto j = b.begin();
  Instant from = i->window.start;
  while (i != a.end()) {
    const Instant to = std::min(i->window.end, j->window.end);
    append_segment(out, from, to, std::min(i->capacity, j->capacity));
    if (i->window.end == to) ++i;
    if (j->window.end == to) ++j;
    from = to;
  }
}

// The time two normalised lists share, normalised: its pieces are separated by a gap of one list.
void intersect_two(const std::vector<TimeWindow>& a, const std::vector<TimeWindow>& b,
                   std::vector<TimeWindow>& out) {
  out.clear();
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
    std::vector<std::vector<PlenvoraStateWindow>> timelines) {
  return combine_in_pairs(std::move(timelines), merge_two);
}

std::vector<TimeWindow> intersect_window_lists(std::vector<std::vector<TimeWindow>> lists) {
  return combine_in_pairs(std::move(lists), intersect_two);
}

}  // namespace plenvora
