#pragma once

#include <cstddef>
#include <vector>

#include "engine/interval_tree.h"
#include "engine/sorted_items.h"

namespace plenvora {

// The items of one list and effect by time: most of them laid out flat and sorted, those added
// since in a small treap. Once the treap or the items taken out of the sorted part outgrow an
// eighth of it, both parts are merged into a new sorted part in one linear pass, so an edit costs
// O(log n) amortised and a lookup mostly touches the flat layout.
class ItemTree {
 public:
  void insert(const IndexedItem& item);
  // Removes the item with this start, list and serial, if there is one.
  void erase(const IndexedItem& item);
  void clear() noexcept;
  // Holds exactly the items that fill(add) passes to add, in any order, from now on; count is
  // at least their number.
  template <class Fill>
  void assign(std::size_t count, Fill fill) {
    clear();
    sorted_.reserve(count);
    fill([&](const IndexedItem& item) { sorted_.push_back(item); });
    sorted_.finish();
  }
  std::size_t size() const noexcept { return sorted_.size() + fresh_.size(); }

  // Calls visit(item) for each item that shares time with [from, to), in no set order.
  template <class Visit>
  void overlapping(const Instant& from, const Instant& to, Visit&& visit) const {
    sorted_.overlapping(from, to, visit);
    fresh_.overlapping(from, to, visit);
  }

  // Calls visit(item) for each item that holds t, in no set order.
  template <class Visit>
  void holding(const Instant& t, Visit&& visit) const {
    sorted_.holding(t, visit);
    fresh_.holding(t, visit);
  }

 private:
  bool outgrown(std::size_t count) const noexcept;
  void merge();

  SortedItems sorted_;
  IntervalTree fresh_;
};

}  // namespace plenvora
