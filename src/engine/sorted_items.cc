/*
 * push_back appends items and their capacities unsorted. finish then sorts them and builds the
 * block summaries, directory and segment tree that walk reads. Erase only marks items, so every
 * summary stays valid until the next finish. finish must run before any lookup or erase, since
 * erase binary-searches the sorted items.
 */
#include "engine/sorted_items.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>
#include <utility>

namespace plenvora {

void SortedItems::swap(SortedItems& other) noexcept {
  items_.swap(other.items_);
  capacities_.swap(other.capacities_);
  removed_.swap(other.removed_);
  directory_.swap(other.directory_);
  std::swap(stretch_shift_, other.stretch_shift_);
  blocks_.swap(other.blocks_);
  reach_.swap(other.reach_);
  std::swap(leaves_, other.leaves_);
  std::swap(removed_count_, other.removed_count_);
  std::swap(list_, other.list_);
  std::swap(kind_, other.kind_);
}

void SortedItems::reserve(std::size_t count) { items_.reserve(count); }

void SortedItems::push_back(const IndexedItem& item) {
  // Capacities are kept only once one is non-zero. After three items of capacity 0, an item of
  // capacity 5 makes them {0, 0, 0, 5}, with room as large as the items'.
  if (!capacities_.empty()) {
    capacities_.push_back(item.capacity);
  } else if (item.capacity != 0) {
    capacities_.reserve(items_.capacity());
    capacities_.assign(items_.size(), 0);
    capacities_.push_back(item.capacity);
  }
  items_.push_back({item.window.start, item.window.end, item.serial});
  // Each push overwrites list_ and kind_, so the last item's values stand for all.
  list_ = item.list;
  kind_ = item.kind;
}

void SortedItems::finish() {
  sort_items();
  removed_.assign(items_.size(), false);
  removed_count_ = 0;
  // With 40 items there are three blocks, of items 0-15, 16-31 and 32-39.
  const std::size_t blocks = (items_.size() + kBlock - 1) / kBlock;
  constexpr std::int64_t kNoReach = std::numeric_limits<std::int64_t>::min();
  blocks_.assign(blocks, Block{0, kNoReach, kNoReach});
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Block& block = blocks_[i / kBlock];
    if (i % kBlock == 0) block.first = floor_key(items_[i].start);
    block.reach = std::max(block.reach, ceil_key(items_[i].end));
  }
  direct_blocks();
  for (std::size_t b = 0; b < blocks; ++b) {
    blocks_[b].reach_before =
        std::max(blocks_[b].reach, b == 0 ? kNoReach : blocks_[b - 1].reach_before);
  }
  // Three blocks give four leaves, and the missing leaf reads as kNoReach. Inner nodes run from 1
  // up, leaving reach_[0] unused.
  leaves_ = blocks == 0 ? 0 : std::bit_ceil(blocks);
  reach_.assign(leaves_, kNoReach);
  const auto reach_of = [&](std::size_t node) {
    if (node < leaves_) return reach_[node];
    return node - leaves_ < blocks ? blocks_[node - leaves_].reach : kNoReach;
  };
  // Going down from leaves_ - 1 fills each node after both its children.
  for (std::size_t node = leaves_; node-- > 1;) {
    reach_[node] = std::max(reach_of(2 * node), reach_of(2 * node + 1));
  }
}

// About as many stretches as blocks, each a power of two of seconds long.
void SortedItems::direct_blocks() {
  directory_.clear();
  stretch_shift_ = 0;
  if (blocks_.empty()) return;
  const std::int64_t first = blocks_.front().first;
  const auto span = static_cast<std::uint64_t>(blocks_.back().first - first);
  while ((span >> stretch_shift_) >= blocks_.size()) ++stretch_shift_;
  const std::size_t stretches = (span >> stretch_shift_) + 1;
  directory_.resize(stretches + 1);
  std::size_t block = 0;
  // The last pass begins past the last key, so the final entry is the number of blocks.
  for (std::size_t stretch = 0; stretch <= stretches; ++stretch) {
    const std::int64_t begins =
        first + static_cast<std::int64_t>(std::uint64_t{stretch} << stretch_shift_);
    while (block < blocks_.size() && blocks_[block].first < begins) ++block;
    directory_[stretch] = static_cast<std::uint32_t>(block);
  }
}

// By start, then serial. The capacities, where kept, follow their items through an order of
// places, which costs 4 bytes an item where sorting pairs would cost a second copy of the items.
void SortedItems::sort_items() {
  const auto before = [](const Item& a, const Item& b) {
    return std::tie(a.start, a.serial) < std::tie(b.start, b.serial);
  };
  if (std::is_sorted(items_.begin(), items_.end(), before)) return;
  if (capacities_.empty()) {
    std::sort(items_.begin(), items_.end(), before);
    return;
  }
  std::vector<std::uint32_t> order(items_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return before(items_[a], items_[b]); });
  // Place i takes the item at order[i]: follow each cycle of the order once, marking each place
  // done by pointing it at itself.
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (order[i] == i) continue;
    // With order {2, 0, 1}, place 0 takes item 2, place 2 takes item 1, and the saved item 0 lands
    // in place 1.
    const Item item = items_[i];
    const std::int32_t capacity = capacities_[i];
    std::size_t place = i;
    for (std::size_t from = order[place]; from != i; from = order[place]) {
      items_[place] = items_[from];
      capacities_[place] = capacities_[from];
      order[place] = static_cast<std::uint32_t>(place);
      place = from;
    }
    items_[place] = item;
    capacities_[place] = capacity;
    order[place] = static_cast<std::uint32_t>(place);
  }
}

bool SortedItems::erase(const IndexedItem& item) {
  const auto key = [](const Item& held) { return std::tie(held.start, held.serial); };
  const auto found =
      std::lower_bound(items_.begin(), items_.end(), std::tie(item.window.start, item.serial),
                       [&](const Item& held, const auto& wanted) { return key(held) < wanted; });
  // Only the first item with this start and serial is looked at, and its list is not compared.
  // Items keep their places, so the block summaries still hold.
  if (found == items_.end() || key(*found) != std::tie(item.window.start, item.serial)) {
    return false;
  }
  const auto i = static_cast<std::size_t>(found - items_.begin());
  // An item already marked answers false and is not counted twice.
  if (removed_[i]) return false;
  removed_[i] = true;
  ++removed_count_;
  return true;
}

}  // namespace plenvora
