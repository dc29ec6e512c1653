#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/emptying_move.h"
#include "engine/indexed_item.h"

namespace plenvora {

// Items in index order, laid out flat for lookups that touch few cache lines: the items in
// blocks; the first start of each block, found through a directory by stretch of time; and the
// latest end of each block, of the blocks up to it and of each run of blocks in a segment tree.
// Built by appending items; items can be taken out afterwards (they stay in place, marked) but
// not added.
class SortedItems {
 public:
  SortedItems() = default;
  SortedItems(const SortedItems&) = default;
  SortedItems& operator=(const SortedItems&) = default;
  // A move leaves the source empty.
  SortedItems(SortedItems&& other) noexcept { swap(other); }
  SortedItems& operator=(SortedItems&& other) noexcept { return move_emptying(*this, other); }
  void swap(SortedItems& other) noexcept;

  void reserve(std::size_t count);
  // Appends an item of the same list and kind as the others; finish() puts them in order in
  // place and makes them searchable.
  void push_back(const IndexedItem& item);
  void finish();
  // Marks the item with this start, list and serial as taken out; answers whether one was held.
  bool erase(const IndexedItem& item);

  std::size_t size() const noexcept { return items_.size() - removed_count_; }
  std::size_t removed_count() const noexcept { return removed_count_; }

  // Calls visit(item) for each item held, in index order.
  template <class Visit>
  void each(Visit&& visit) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (!removed_[i]) visit(item_at(i));
    }
  }

  // Calls visit(item) for each item that shares time with [from, to), in no set order.
  template <class Visit>
  void overlapping(const Instant& from, const Instant& to, Visit&& visit) const {
    walk(from, ceil_key(to), [&](const Instant& start) { return start < to; }, visit);
  }

  // Calls visit(item) for each item that holds t, in no set order.
  template <class Visit>
  void holding(const Instant& t, Visit&& visit) const {
    walk(t, floor_key(t) + 1, [&](const Instant& start) { return start <= t; }, visit);
  }

 private:
  static constexpr std::size_t kBlock = 16;
  static constexpr std::size_t kScanLimit = 4;  // blocks scanned back before the tree is asked

  struct Item {
    Instant start;
    Instant end;
    std::uint64_t serial;
  };

  IndexedItem item_at(std::size_t i) const {
    const Item& item = items_[i];
    return {{item.start, item.end},
            item.serial,
            capacities_.empty() ? 0 : capacities_[i],
            list_,
            kind_};
  }

  // Visits the items that end after `after` and whose start passes `starts`, a test that holds
  // for the items up to some place and fails from there on. Only blocks whose first start,
  // rounded down, is below `below` may hold such items: every start that passes is below it.
  template <class Starts, class Visit>
  void walk(const Instant& after, std::int64_t below, const Starts& starts, Visit& visit) const {
    const std::size_t past = blocks_below(below);
    if (past == 0) return;
    const std::int64_t after_key = floor_key(after);
    const auto scan = [&](std::size_t block) {
      const std::size_t end = std::min(items_.size(), (block + 1) * kBlock);
      for (std::size_t i = block * kBlock; i < end && starts(items_[i].start); ++i) {
        if (after < items_[i].end && (removed_count_ == 0 || !removed_[i])) visit(item_at(i));
      }
    };
    // Back from the last block, until no earlier block reaches past `after`; a long way back,
    // the segment tree finds the blocks that do. The blocks are scanned in order, so that items
    // that do not overlap come in start order.
    std::size_t block = past - 1;
    std::size_t near[kScanLimit];
    std::size_t found = 0;
    for (std::size_t scanned = 0; after_key < blocks_[block].reach_before; ++scanned) {
      if (scanned == kScanLimit) {
        reaching(1, 0, leaves_, block, after_key, scan);
        break;
      }
      if (after_key < blocks_[block].reach) near[found++] = block;
      if (block-- == 0) break;
    }
    while (found > 0) scan(near[--found]);
  }

  // Calls on_block(b) for each block b <= last under the node, which covers `width` blocks from
  // `first`, that reaches past the key.
  template <class OnBlock>
  void reaching(std::size_t node, std::size_t first, std::size_t width, std::size_t last,
                std::int64_t after_key, const OnBlock& on_block) const {
    if (first > last) return;
    if (width == 1) {
      if (after_key < blocks_[first].reach) on_block(first);
      return;
    }
    if (after_key >= reach_[node]) return;
    width /= 2;
    reaching(2 * node, first, width, last, after_key, on_block);
    reaching(2 * node + 1, first + width, width, last, after_key, on_block);
  }

  // Instants as whole seconds since 1970, rounded down or up: a bound for the summaries that
  // compares as one integer.
  static std::int64_t floor_key(const Instant& t) noexcept {
    return std::int64_t{t.date.days} * kSecondsPerDay + t.time.seconds;
  }
  static std::int64_t ceil_key(const Instant& t) noexcept {
    return floor_key(t) + (t.time.nanos > 0 ? 1 : 0);
  }

  void sort_items();
  void direct_blocks();

  // The number of blocks whose first key is below the key. The directory narrows the search to
  // the blocks that begin in the key's stretch of time, mostly one or two.
  std::size_t blocks_below(std::int64_t key) const noexcept {
    if (blocks_.empty() || key <= blocks_.front().first) return 0;
    const auto stretch = static_cast<std::uint64_t>(key - blocks_.front().first) >> stretch_shift_;
    if (stretch + 1 >= directory_.size()) return blocks_.size();
    const auto from = blocks_.begin() + directory_[stretch];
    const auto to = blocks_.begin() + directory_[stretch + 1];
    return static_cast<std::size_t>(
        std::partition_point(from, to, [&](const Block& b) { return b.first < key; }) -
        blocks_.begin());
  }

  std::vector<Item> items_;
  std::vector<std::int32_t> capacities_;  // by item; empty while every capacity is 0
  std::vector<bool> removed_;
  // By stretch of 2^stretch_shift_ seconds from the first key: the blocks whose first key lies
  // before the stretch; one entry more than the stretches up to the last key.
  std::vector<std::uint32_t> directory_;
  int stretch_shift_ = 0;
  // By block: its first start, rounded down, and rounded up the latest end in it and the latest
  // in it and the blocks before it, together so that a lookup touches one line of them.
  struct Block {
    std::int64_t first;
    std::int64_t reach;
    std::int64_t reach_before;
  };
  std::vector<Block> blocks_;
  // The latest end, rounded up, under each inner node of a complete binary tree over `leaves_`
  // blocks: the root at 1, the children of node n at 2n and 2n + 1, block b at leaves_ + b.
  std::vector<std::int64_t> reach_;
  std::size_t leaves_ = 0;
  std::size_t removed_count_ = 0;
  ItemList list_ = ItemList::kOpenWindows;  // the same for every item of one index
  std::uint8_t kind_ = 0;
};

}  // namespace plenvora
