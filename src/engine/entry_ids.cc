/*
 * Maps each entry id to the slot of its first entry with linear probing over cells that hold only
 * slot+1 and a 32-bit hash. Ids are compared by reading the EntryList passed to each call, so
 * every recorded slot must still hold its id in that list. insert grows the table before more than
 * three quarters of the cells are used, so every probe meets an empty cell. erase shifts later
 * cells back rather than leaving markers, so lookups need no special cases.
 */
#include "engine/entry_ids.h"

#include <functional>
#include <utility>

namespace plenvora {

std::uint32_t EntryIds::hash_of(std::string_view id) noexcept {
  const std::size_t h = std::hash<std::string_view>{}(id);
  // Folds the upper bits of the hash into the 32 that a cell stores.
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::size_t EntryIds::cell_of(const EntryList& entries, std::string_view id,
                              std::uint32_t hash) const {
  // The size is a power of two, so the mask wraps the probe; with 16 cells, a hash ending in 0x25
  // starts at cell 5.
  const std::size_t mask = cells_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Cell& cell = cells_[i];
    if (cell.slot == 0) return i;
    // The stored hash is compared first, so most mismatches need no read of the list.
    if (cell.hash == hash && entries.slot(cell.slot - 1).id == id) return i;
  }
}

std::optional<std::size_t> EntryIds::find(const EntryList& entries, std::string_view id) const {
  if (cells_.empty()) return std::nullopt;
  const Cell& cell = cells_[cell_of(entries, id, hash_of(id))];
  if (cell.slot == 0) return std::nullopt;
  return cell.slot - 1;
}

bool EntryIds::insert(const EntryList& entries, std::size_t slot) {
  // Growth is checked before the id is looked up, so even a duplicate can grow the table. With 16
  // cells, the 13th id gives 52 > 48 and doubles the table to 32; an empty table always grows to
  // 16.
  if (4 * (used_ + 1) > 3 * cells_.size()) grow();
  const std::string_view id = entries.slot(slot).id;
  const std::uint32_t hash = hash_of(id);
  Cell& cell = cells_[cell_of(entries, id, hash)];
  // For a duplicate id the first slot stays recorded.
  if (cell.slot != 0) return false;
  cell = {static_cast<std::uint32_t>(slot + 1), hash};
  ++used_;
  return true;
}

void EntryIds::move(const EntryList& entries, std::size_t from, std::size_t to) {
  const std::string_view id = entries.slot(from).id;
  // The id is read at `from`, so both slots must hold the same id when this is called.
  cells_[cell_of(entries, id, hash_of(id))].slot = static_cast<std::uint32_t>(to + 1);
}

// Linear probing without markers: the cells after the emptied one that would be found from it
// move back into it, one after another.
void EntryIds::erase(const EntryList& entries, std::size_t slot) {
  const std::string_view id = entries.slot(slot).id;
  const std::size_t mask = cells_.size() - 1;
  std::size_t hole = cell_of(entries, id, hash_of(id));
  cells_[hole].slot = 0;
  --used_;
  for (std::size_t i = (hole + 1) & mask; cells_[i].slot != 0; i = (i + 1) & mask) {
    const std::size_t home = cells_[i].hash & mask;
    // The cell stays where its home lies cyclically after the hole and up to it.
    const bool stays = hole < i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (stays) continue;
    cells_[hole] = cells_[i];
    cells_[i].slot = 0;
    hole = i;
  }
}

void EntryIds::swap(EntryIds& other) noexcept {
  cells_.swap(other.cells_);
  std::swap(used_, other.used_);
}

void EntryIds::clear() noexcept {
  cells_.clear();
  used_ = 0;
}

void EntryIds::grow() {
  std::vector<Cell> old = std::move(cells_);
  // Rehashing uses only the stored hashes and never reads the list.
  cells_.assign(old.empty() ? 16 : 2 * old.size(), Cell{0, 0});
  const std::size_t mask = cells_.size() - 1;
  for (const Cell& cell : old) {
    if (cell.slot == 0) continue;
    std::size_t i = cell.hash & mask;
    while (cells_[i].slot != 0) i = (i + 1) & mask;
    cells_[i] = cell;
  }
}

}  // namespace plenvora
