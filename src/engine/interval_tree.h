#pragma once

#include <cstdint>
#include <vector>

#include "engine/emptying_move.h"
#include "engine/indexed_item.h"

namespace plenvora {

// Items ordered by start, each subtree knowing the latest end in it, so that the items reaching
// into a range are found in O(log n + k) expected time. A treap over a node pool: insertions and
// removals take O(log n) expected time, and a copy is a copy of two vectors.
class IntervalTree {
 public:
  IntervalTree() = default;
  IntervalTree(const IntervalTree&) = default;
  IntervalTree& operator=(const IntervalTree&) = default;
  // A move leaves the source empty.
  IntervalTree(IntervalTree&& other) noexcept { swap(other); }
  IntervalTree& operator=(IntervalTree&& other) noexcept { return move_emptying(*this, other); }
  void swap(IntervalTree& other) noexcept;

  void insert(const IndexedItem& item);
  // Removes the item with this start, list and serial; answers whether there was one.
  bool erase(const IndexedItem& item);
  // Empties the tree and frees its storage.
  void clear() noexcept;
  std::size_t size() const noexcept { return nodes_.size() - free_.size(); }

  // Calls visit(item) for each item, in index order.
  template <class Visit>
  void each(Visit&& visit) const {
    each(root_, visit);
  }

  // Calls visit(item) for each item that shares time with [from, to), in start order.
  template <class Visit>
  void overlapping(const Instant& from, const Instant& to, Visit&& visit) const {
    walk(root_, from, [&](const Instant& start) { return start < to; }, visit);
  }

  // Calls visit(item) for each item that holds t, in start order.
  template <class Visit>
  void holding(const Instant& t, Visit&& visit) const {
    walk(root_, t, [&](const Instant& start) { return start <= t; }, visit);
  }

 private:
  // One cache line each, so that a step down the tree touches one line.
  struct alignas(64) Node {
    IndexedItem item;
    Instant reach;  // the latest end in the subtree
    std::int32_t left;
    std::int32_t right;
    std::uint32_t priority;
  };

  // Visits the items of the subtree that end after `after` and whose start passes `starts`.
  template <class Starts, class Visit>
  void walk(std::int32_t n, const Instant& after, const Starts& starts, Visit& visit) const {
    while (n >= 0 && after < nodes_[n].reach) {
      const Node& node = nodes_[n];
      walk(node.left, after, starts, visit);
      if (!starts(node.item.window.start)) return;  // later starts fail too
      if (after < node.item.window.end) visit(node.item);
      n = node.right;
    }
  }

  template <class Visit>
  void each(std::int32_t n, Visit& visit) const {
    for (; n >= 0; n = nodes_[n].right) {
      each(nodes_[n].left, visit);
      visit(nodes_[n].item);
    }
  }

  void pull(std::int32_t n) noexcept;
  std::int32_t merge(std::int32_t a, std::int32_t b) noexcept;
  // Splits the subtree into the items before the key and the rest.
  void split(std::int32_t n, const IndexedItem& key, std::int32_t& before,
             std::int32_t& rest) noexcept;
  std::int32_t insert(std::int32_t n, std::int32_t fresh) noexcept;
  std::int32_t erase(std::int32_t n, const IndexedItem& key, bool& found) noexcept;

  std::vector<Node> nodes_;
  std::vector<std::int32_t> free_;
  std::int32_t root_ = -1;
  std::uint64_t seed_ = 0x9e3779b97f4a7c15u;
};

}  // namespace plenvora
