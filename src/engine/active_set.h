#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace plenvora {

// The indexes of the items in force, answering the largest. A max-heap with lazy removal: every
// index is inserted at most once, so a removed index found at the top is simply dropped.
class ActiveSet {
 public:
  explicit ActiveSet(std::size_t item_count) : active_(item_count, false) {
    heap_.reserve(item_count);
  }

  void insert(std::uint64_t index) {
    active_[index] = true;
    heap_.push_back(index);
    std::push_heap(heap_.begin(), heap_.end());
  }

  void erase(std::uint64_t index) { active_[index] = false; }

  // The largest index in force, or nothing.
  std::optional<std::uint64_t> largest() {
    while (!heap_.empty() && !active_[heap_.front()]) {
      std::pop_heap(heap_.begin(), heap_.end());
      heap_.pop_back();
    }
    if (heap_.empty()) return std::nullopt;
    return heap_.front();
  }

 private:
  std::vector<bool> active_;
  std::vector<std::uint64_t> heap_;
};

}  // namespace plenvora
