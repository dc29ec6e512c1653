#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/emptying_move.h"
#include "engine/entry_list.h"

namespace plenvora {

// The slot of the first entry with each id: an open-addressing table of slot numbers that
// compares ids in the entry list itself, so it holds no copy of them (8 bytes a cell, at most
// three quarters of the cells used).
class EntryIds {
 public:
  EntryIds() = default;
  EntryIds(const EntryIds&) = default;
  EntryIds& operator=(const EntryIds&) = default;
  // A move leaves the source empty.
  EntryIds(EntryIds&& other) noexcept { swap(other); }
  EntryIds& operator=(EntryIds&& other) noexcept { return move_emptying(*this, other); }
  void swap(EntryIds& other) noexcept;

  // The slot recorded for this id.
  std::optional<std::size_t> find(const EntryList& entries, std::string_view id) const;
  // Records the slot for its entry's id unless the id has one already; answers whether it did.
  bool insert(const EntryList& entries, std::size_t slot);
  // Points the entry's id, which must have a slot, at another slot holding the same id.
  void move(const EntryList& entries, std::size_t from, std::size_t to);
  // Forgets the id of the entry in the slot, which must be the one recorded for it.
  void erase(const EntryList& entries, std::size_t slot);
  void clear() noexcept;

 private:
  struct Cell {
    std::uint32_t slot;  // the entry's slot + 1; 0 for an empty cell
    std::uint32_t hash;  // of the id; its low bits give the cell the id belongs in
  };

  static std::uint32_t hash_of(std::string_view id) noexcept;
  // The cell holding the slot of this id, or the empty cell where it would go.
  std::size_t cell_of(const EntryList& entries, std::string_view id, std::uint32_t hash) const;
  void grow();

  std::vector<Cell> cells_;  // a power of two in size, or empty
  std::size_t used_ = 0;
};

}  // namespace plenvora
