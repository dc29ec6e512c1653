/*
 * Inserts go to the fresh interval tree. Erase marks an item in the sorted part, or else removes
 * it from the fresh tree. Once either count is outgrown, merge folds both into a new sorted part.
 */
#include "engine/item_tree.h"

#include <algorithm>
#include <utility>

namespace plenvora {

void ItemTree::insert(const IndexedItem& item) {
  fresh_.insert(item);
  if (outgrown(fresh_.size())) merge();
}

void ItemTree::erase(const IndexedItem& item) {
  if (!sorted_.erase(item)) {
    fresh_.erase(item);
  } else if (outgrown(sorted_.removed_count())) {
    merge();
  }
}

void ItemTree::clear() noexcept {
  sorted_ = {};
  fresh_.clear();
}

bool ItemTree::outgrown(std::size_t count) const noexcept {
  // With 800 sorted items the bound is 100, so the 101st pending item or removal merges; below 65
  // nothing merges.
  return count > 64 && count > sorted_.size() / 8;
}

void ItemTree::merge() {
  std::vector<IndexedItem> fresh;
  fresh.reserve(fresh_.size());
  fresh_.each([&](const IndexedItem& item) { fresh.push_back(item); });
  SortedItems merged;
  merged.reserve(sorted_.size() + fresh.size());
  auto next = fresh.begin();
  sorted_.each([&](const IndexedItem& item) {
    for (; next != fresh.end() && key_before(*next, item); ++next) merged.push_back(*next);
    merged.push_back(item);
  });
  for (; next != fresh.end(); ++next) merged.push_back(*next);
  merged.finish();
  sorted_ = std::move(merged);
  fresh_.clear();
}

}  // namespace plenvora
