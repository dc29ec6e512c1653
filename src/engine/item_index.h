#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/emptying_move.h"
#include "engine/entry_ids.h"
#include "engine/item_tree.h"

namespace plenvora {

struct PlenvoraCalendar;

// What a one-off item does where it holds.
enum class ItemEffect : std::uint8_t { kOpen, kClosed, kCapacity };

// The one-off items of a simple calendar by time, and its entries by id: derived from the
// record's lists, which stay what decides and what is written. An edit that replaces, removes or
// clears tells the index; the ids follow at once (or at the next look-up, after a removal that
// renumbers the slots), while the items by time are taken in at the next look-up (sync): one by
// one, or, when many changed since, by building the trees anew, so that a run of edits costs no
// tree work per edit.
class ItemIndex {
 public:
  ItemIndex() = default;
  ItemIndex(const ItemIndex&) = default;
  ItemIndex& operator=(const ItemIndex&) = default;
  // A move leaves the source empty, to be built anew from whatever lists it then meets.
  ItemIndex(ItemIndex&& other) noexcept { swap(other); }
  ItemIndex& operator=(ItemIndex&& other) noexcept { return move_emptying(*this, other); }
  void swap(ItemIndex& other) noexcept;

  // Takes in every change to the lists since the last sync, appended items included; re-indexes
  // a list found shorter than what was indexed of it.
  void sync(const PlenvoraCalendar& calendar);
  // Takes in the entries appended since, by id only: enough for the entry edits.
  void sync_ids(const EntryList& entries);

  // Calls visit(item) for each item with the effect that shares time with [from, to): first
  // those of the calendar's own window list, then the entries, each in no set order.
  template <class Visit>
  void overlapping(ItemEffect effect, const Instant& from, const Instant& to,
                   Visit&& visit) const {
    const int e = static_cast<int>(effect);
    for (int list = 0; list < 2; ++list) {
      if (filled_ & filled_bit(e, list)) trees_[e][list].overlapping(from, to, visit);
    }
  }

  // Calls visit(item) for each item with the effect that holds t.
  template <class Visit>
  void holding(ItemEffect effect, const Instant& t, Visit&& visit) const {
    const int e = static_cast<int>(effect);
    for (int list = 0; list < 2; ++list) {
      if (filled_ & filled_bit(e, list)) trees_[e][list].holding(t, visit);
    }
  }

  // The slot of the first entry with exactly this id. Needs sync_ids first.
  std::optional<std::size_t> find_entry(const EntryList& entries, std::string_view id) const;

  // Before the entry in the slot is replaced by one with the same id.
  void replace_entry(const EntryList& entries, std::size_t slot);
  // Removes the entry in the slot from the index and from the list. Needs sync_ids first.
  void remove_entry(EntryList& entries, std::size_t slot);

  // After the list is emptied.
  void forget(ItemList list);

  // How many changes to the entries wait for the next sync, in the room kept for them.
  std::size_t pending_capacity() const noexcept {
    return changed_serials_.capacity() + stale_items_.capacity();
  }

 private:
  void forget_entries();
  // The bodies of sync and sync_ids.
  void take_in(const PlenvoraCalendar& calendar);
  void take_in_ids(const EntryList& entries);
  // After a change was recorded: once the changes call for building the entry trees anew, they
  // are dropped for a mark that says so, so that edits with no look-up between them take no
  // more room than a rebuild would.
  void bound_entry_changes();
  // Brings the entry trees up to date with the changed entries; answers whether any changed.
  bool apply_entry_changes(const EntryList& entries);
  // How many entries the trees hold.
  std::size_t entries_held() const noexcept;
  // Records which trees hold items, after they changed.
  void note_filled();
  static constexpr std::uint8_t filled_bit(int effect, int list) {
    return static_cast<std::uint8_t>(1u << (2 * effect + list));
  }

  // Which trees hold items, so that a look-up reads no empty tree.
  std::uint8_t filled_ = 0;
  // By effect: the items of the calendar's own list, then those of its entries.
  ItemTree trees_[3][2];
  std::size_t open_windows_ = 0;  // how many items of each window list are indexed
  std::size_t closed_windows_ = 0;
  std::size_t capacity_windows_ = 0;
  std::size_t entry_slots_ = 0;  // how many slots of the entry list the ids cover
  std::uint64_t entry_generation_ = 0;  // of the entry list when they were
  // Not yet in the trees: the entries from this serial on, those of the serials of replaced
  // entries, and the items to take out; or, once they were worth it, every entry anew.
  std::uint64_t tree_serial_ = 0;
  std::vector<std::uint64_t> changed_serials_;
  std::vector<IndexedItem> stale_items_;
  bool rebuild_entries_ = false;
  EntryIds ids_;
  bool repeated_ids_ = false;  // a list appended to directly may repeat an id
};

}  // namespace plenvora
