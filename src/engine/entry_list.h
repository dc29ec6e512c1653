#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/time_window.h"

namespace plenvora {

struct PlenvoraEntry {
  std::string id;         // as given, untrimmed, not blank
  TimeWindow window;
  std::int32_t capacity;  // >= 0 for Capacity entries; unchecked otherwise
  std::uint8_t kind;      // kEntryOpen, kEntryClosed, kEntryCapacity, or any stored byte

  friend bool operator==(const PlenvoraEntry&, const PlenvoraEntry&) = default;
};

// The entries of a calendar in list order. Each sits in a slot with a serial that grows with its
// place in the list and stays while the entry does, whatever is removed before it. A removed
// entry leaves its slot empty until the empty slots outnumber the entries; then one pass closes
// them all. So removing from anywhere costs O(1) amortised and keeps the order of the rest.
class EntryList {
 public:
  // Visits the entries in list order, passing over empty slots.
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = PlenvoraEntry;
    using difference_type = std::ptrdiff_t;
    using pointer = const PlenvoraEntry*;
    using reference = const PlenvoraEntry&;

    const_iterator() = default;
    reference operator*() const { return list_->slots_[slot_]; }
    pointer operator->() const { return &list_->slots_[slot_]; }
    const_iterator& operator++() {
      slot_ = list_->next_filled(slot_ + 1);
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    friend class EntryList;
    const_iterator(const EntryList* list, std::size_t slot) : list_(list), slot_(slot) {}
    const EntryList* list_ = nullptr;
    std::size_t slot_ = 0;
  };
  using iterator = const_iterator;
  using value_type = PlenvoraEntry;

  EntryList() = default;
  EntryList(std::initializer_list<PlenvoraEntry> entries);
  EntryList(const EntryList&) = default;
  EntryList& operator=(const EntryList&) = default;
  // The list moved from is left empty.
  EntryList(EntryList&& other) noexcept;
  EntryList& operator=(EntryList&& other) noexcept;

  std::size_t size() const noexcept { return slots_.size() - removed_count_; }
  bool empty() const noexcept { return size() == 0; }
  const_iterator begin() const { return {this, next_filled(0)}; }
  const_iterator end() const { return {this, slots_.size()}; }
  // The entry at a place in the list: direct without empty slots, a walk with them.
  const PlenvoraEntry& operator[](std::size_t place) const { return slots_[slot_at(place)]; }
  PlenvoraEntry& operator[](std::size_t place) { return slots_[slot_at(place)]; }

  void push_back(PlenvoraEntry entry);
  void clear() noexcept;
  // Removes the entries that pred accepts; answers how many.
  template <class Pred>
  std::size_t erase_if(Pred pred) {
    std::size_t removed = 0;
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
      if (!removed_[slot] && pred(slots_[slot])) {
        mark_removed(slot);
        ++removed;
      }
    }
    if (removed > 0) close_empty_slots();
    return removed;
  }

  friend bool operator==(const EntryList& a, const EntryList& b);
  friend bool operator==(const EntryList& a, const std::vector<PlenvoraEntry>& b);

  // Slots, for the index of the entries. Slots keep their numbers until the list closes its
  // empty slots, which changes the generation.
  std::size_t slot_count() const noexcept { return slots_.size(); }
  const PlenvoraEntry& slot(std::size_t slot) const { return slots_[slot]; }
  PlenvoraEntry& slot(std::size_t slot) { return slots_[slot]; }
  std::uint64_t serial(std::size_t slot) const { return serials_[slot]; }
  // The slot of the entry with this serial; there must be one.
  std::size_t slot_of(std::uint64_t serial) const;
  bool filled(std::size_t slot) const { return !removed_[slot]; }
  // Empties the slot of an entry.
  void remove_slot(std::size_t slot);
  std::uint64_t generation() const noexcept { return generation_; }

 private:
  std::size_t next_filled(std::size_t slot) const;
  std::size_t slot_at(std::size_t place) const;
  void mark_removed(std::size_t slot);
  void close_empty_slots();

  std::vector<PlenvoraEntry> slots_;
  std::vector<std::uint64_t> serials_;  // rising
  std::vector<bool> removed_;
  std::size_t removed_count_ = 0;
  std::uint64_t next_serial_ = 0;
  std::uint64_t generation_ = 0;
};

}  // namespace plenvora
