#include "engine/sorted_items.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <tuple>

namespace plenvora {

void SortedItems::reserve(std::size_t count) { items_.reserve(count); }

void SortedItems::push_back(const IndexedItem& item) {
  if (!capacities_.empty()) {
    capacities_.push_back(item.capacity);
  } else if (item.capacity != 0) {
    capacities_.reserve(items_.capacity());
    capacities_.assign(items_.size(), 0);
    capacities_.push_back(item.capacity);
  }
  items_.push_back({item.window.start, item.window.end, item.serial});
  list_ = item.list;
  kind_ = item.kind;
}

void SortedItems::finish() {
  removed_.assign(items_.size(), false);
  removed_count_ = 0;
  const std::size_t blocks = (items_.size() + kBlock - 1) / kBlock;
  constexpr std::int64_t kNoReach = std::numeric_limits<std::int64_t>::min();
  blocks_.assign(blocks, Block{0, kNoReach, kNoReach});
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Block& block = blocks_[i / kBlock];
    if (i % kBlock == 0) block.first = floor_key(items_[i].start);
    block.reach = std::max(block.reach, ceil_key(items_[i].end));
  }
  for (std::size_t b = 0; b < blocks; ++b) {
    blocks_[b].reach_before = std::max(blocks_[b].reach, b == 0 ? kNoReach : blocks_[b - 1].reach_before);
  }
  leaves_ = blocks == 0 ? 0 : std::bit_ceil(blocks);
  reach_.assign(leaves_, kNoReach);
  const auto reach_of = [&](std::size_t node) {
    if (node < leaves_) return reach_[node];
    return node - leaves_ < blocks ? blocks_[node - leaves_].reach : kNoReach;
  };
  for (std::size_t node = leaves_; node-- > 1;) {
    reach_[node] = std::max(reach_of(2 * node), reach_of(2 * node + 1));
  }
}

bool SortedItems::erase(const IndexedItem& item) {
  const auto key = [](const Item& held) { return std::tie(held.start, held.serial); };
  const auto found = std::lower_bound(
      items_.begin(), items_.end(), std::tie(item.window.start, item.serial),
      [&](const Item& held, const auto& wanted) { return key(held) < wanted; });
  if (found == items_.end() || key(*found) != std::tie(item.window.start, item.serial)) {
    return false;
  }
  const auto i = static_cast<std::size_t>(found - items_.begin());
  if (removed_[i]) return false;
  removed_[i] = true;
  ++removed_count_;
  return true;
}

}  // namespace plenvora
