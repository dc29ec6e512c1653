/*
 * Keeps entries in three parallel vectors of the same length: entries, rising serials and removed
 * flags. A removal blanks the slot and counts it. Compaction moves the filled slots down in order
 * with their serials and bumps the generation, so that slot numbers held elsewhere can be seen to
 * be stale. Serials rise, so slot_of finds a slot by binary search.
 */
#include "engine/entry_list.h"

#include <algorithm>
#include <utility>

#include "engine/room_for_one.h"

namespace plenvora {

EntryList::EntryList(std::initializer_list<PlenvoraEntry> entries) {
  for (const PlenvoraEntry& entry : entries) push_back(entry);
}

// The move constructor goes through move assignment, which leaves the source emptied.
EntryList::EntryList(EntryList&& other) noexcept { *this = std::move(other); }

EntryList& EntryList::operator=(EntryList&& other) noexcept {
  if (this != &other) {
    slots_ = std::move(other.slots_);
    serials_ = std::move(other.serials_);
    removed_ = std::move(other.removed_);
    removed_count_ = std::exchange(other.removed_count_, 0);
    // Copied and not reset, so the serials and generations that either list hands out keep rising.
    next_serial_ = other.next_serial_;
    generation_ = other.generation_;
    // Leaves the source empty whatever state its moved vectors are in, and bumps its generation.
    other.clear();
  }
  return *this;
}

// Room in the three vectors first: running out of memory leaves the list as it was.
void EntryList::push_back(PlenvoraEntry entry) {
  reserve_one(slots_);
  reserve_one(serials_);
  reserve_one(removed_);
  slots_.push_back(std::move(entry));
  serials_.push_back(next_serial_++);
  removed_.push_back(false);
}

void EntryList::clear() noexcept {
  slots_.clear();
  serials_.clear();
  removed_.clear();
  removed_count_ = 0;
  // A new generation tells holders of slot numbers that every slot is gone.
  ++generation_;
}

bool operator==(const EntryList& a, const EntryList& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const EntryList& a, const std::vector<PlenvoraEntry>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::size_t EntryList::slot_of(std::uint64_t serial) const {
  // Relies on the serials rising and on the serial being present.
  return static_cast<std::size_t>(std::lower_bound(serials_.begin(), serials_.end(), serial) -
                                  serials_.begin());
}

void EntryList::remove_slot(std::size_t slot) {
  mark_removed(slot);
  // Closing the empty slots costs a pass over the list, paid for by the removals since the last.
  if (removed_count_ > size()) close_empty_slots();
}

std::size_t EntryList::next_filled(std::size_t slot) const {
  while (slot < slots_.size() && removed_[slot]) ++slot;
  return slot;
}

std::size_t EntryList::slot_at(std::size_t place) const {
  // Without empty slots, places and slots coincide.
  if (removed_count_ == 0) return place;
  std::size_t slot = next_filled(0);
  // Each step skips the empty slots, so this walk costs up to the slot count.
  for (; place > 0; --place) slot = next_filled(slot + 1);
  return slot;
}

void EntryList::mark_removed(std::size_t slot) {
  removed_[slot] = true;
  ++removed_count_;
  // The slot keeps its serial until compaction, so slot_of still finds it.
  slots_[slot] = PlenvoraEntry{};  // frees a long id now
}

void EntryList::close_empty_slots() {
  std::size_t kept = 0;
  for (std::size_t slot = 0; slot < slots_.size(); ++slot) {
    if (removed_[slot]) continue;
    if (kept != slot) {
      slots_[kept] = std::move(slots_[slot]);
      // Filled slots only move down and keep their order, so the serials stay rising.
      serials_[kept] = serials_[slot];
    }
    ++kept;
  }
  slots_.resize(kept);
  serials_.resize(kept);
  removed_.assign(kept, false);
  removed_count_ = 0;
  ++generation_;
}

}  // namespace plenvora
