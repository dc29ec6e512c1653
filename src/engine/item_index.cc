#include "engine/item_index.h"

#include <algorithm>

#include "engine/calendar.h"

namespace plenvora {
namespace {

constexpr int kOwnList = 0;
constexpr int kEntryList = 1;

std::optional<ItemEffect> effect_of_entry(std::uint8_t kind) {
  switch (kind) {
    case kEntryOpen:
      return ItemEffect::kOpen;
    case kEntryClosed:
      return ItemEffect::kClosed;
    case kEntryCapacity:
      return ItemEffect::kCapacity;
    default:
      return std::nullopt;  // takes no part in evaluation
  }
}

IndexedItem item_of(const TimeWindow& window, std::size_t place, ItemList list) {
  return {window, place, 0, list, 0};
}

IndexedItem item_of(const PlenvoraCapacityWindow& window, std::size_t place, ItemList list) {
  return {window.window, place, window.capacity, list, 0};
}

// Indexes the items appended to one window list since `indexed`, or all of them when the list
// is shorter than that. Empty windows hold nothing and are left out.
template <class Item>
void sync_list(const std::vector<Item>& items, ItemList list, IntervalTree& tree,
               std::size_t& indexed) {
  if (items.size() < indexed) {
    tree.clear();
    indexed = 0;
  }
  for (; indexed < items.size(); ++indexed) {
    const IndexedItem item = item_of(items[indexed], indexed, list);
    if (!item.window.is_empty()) tree.insert(item);
  }
}

}  // namespace

void ItemIndex::sync(const PlenvoraCalendar& calendar) {
  sync_list(calendar.open_windows, ItemList::kOpenWindows,
            trees_[static_cast<int>(ItemEffect::kOpen)][kOwnList], open_windows_);
  sync_list(calendar.closed_windows, ItemList::kClosedWindows,
            trees_[static_cast<int>(ItemEffect::kClosed)][kOwnList], closed_windows_);
  sync_list(calendar.capacity_windows, ItemList::kCapacityWindows,
            trees_[static_cast<int>(ItemEffect::kCapacity)][kOwnList], capacity_windows_);
  const EntryList& entries = calendar.entries;
  if (entries.generation() != entry_generation_ || entries.slot_count() < entry_slots_) {
    forget_entries();
    entry_generation_ = entries.generation();
  }
  for (; entry_slots_ < entries.slot_count(); ++entry_slots_) {
    if (!entries.filled(entry_slots_)) continue;
    const PlenvoraEntry& entry = entries.slot(entry_slots_);
    const std::uint64_t serial = entries.serial(entry_slots_);
    if (!first_by_id_.try_emplace(entry.id, serial).second) repeated_ids_ = true;
    index_entry(entry, serial);
  }
}

std::optional<std::size_t> ItemIndex::find_entry(const EntryList& entries,
                                                 std::string_view id) const {
  const auto found = first_by_id_.find(id);
  if (found == first_by_id_.end()) return std::nullopt;
  return entries.slot_of(found->second);
}

void ItemIndex::replace_entry(const EntryList& entries, std::size_t slot,
                              const PlenvoraEntry& replacement) {
  unindex_entry(entries.slot(slot), entries.serial(slot));
  index_entry(replacement, entries.serial(slot));
}

void ItemIndex::remove_entry(EntryList& entries, std::size_t slot) {
  const PlenvoraEntry& removed = entries.slot(slot);
  const std::uint64_t serial = entries.serial(slot);
  unindex_entry(removed, serial);
  const auto first = first_by_id_.find(removed.id);
  if (first != first_by_id_.end() && first->second == serial) {
    // The next entry with the same id, where the list was appended to directly, comes first now.
    std::size_t next = slot + 1;
    while (repeated_ids_ && next < entries.slot_count() &&
           !(entries.filled(next) && entries.slot(next).id == removed.id)) {
      ++next;
    }
    if (!repeated_ids_ || next == entries.slot_count()) {
      first_by_id_.erase(first);
    } else {
      first->second = entries.serial(next);
    }
  }
  const std::uint64_t generation = entries.generation();
  entries.remove_slot(slot);
  // Closing the empty slots renumbers them but keeps every serial: the index stays whole.
  if (entries.generation() != generation) {
    entry_slots_ = entries.slot_count();
    entry_generation_ = entries.generation();
  }
}

void ItemIndex::forget(ItemList list) {
  switch (list) {
    case ItemList::kOpenWindows:
      trees_[static_cast<int>(ItemEffect::kOpen)][kOwnList].clear();
      open_windows_ = 0;
      break;
    case ItemList::kClosedWindows:
      trees_[static_cast<int>(ItemEffect::kClosed)][kOwnList].clear();
      closed_windows_ = 0;
      break;
    case ItemList::kCapacityWindows:
      trees_[static_cast<int>(ItemEffect::kCapacity)][kOwnList].clear();
      capacity_windows_ = 0;
      break;
    case ItemList::kEntries:
      forget_entries();
      break;
  }
}

void ItemIndex::index_entry(const PlenvoraEntry& entry, std::uint64_t serial) {
  const std::optional<ItemEffect> effect = effect_of_entry(entry.kind);
  if (!effect || entry.window.is_empty()) return;
  trees_[static_cast<int>(*effect)][kEntryList].insert(
      {entry.window, serial, entry.capacity, ItemList::kEntries, entry.kind});
}

void ItemIndex::unindex_entry(const PlenvoraEntry& entry, std::uint64_t serial) {
  const std::optional<ItemEffect> effect = effect_of_entry(entry.kind);
  if (!effect || entry.window.is_empty()) return;
  trees_[static_cast<int>(*effect)][kEntryList].erase(
      {entry.window, serial, entry.capacity, ItemList::kEntries, entry.kind});
}

void ItemIndex::forget_entries() {
  for (auto& trees : trees_) trees[kEntryList].clear();
  entry_slots_ = 0;
  first_by_id_.clear();
  repeated_ids_ = false;
}

}  // namespace plenvora
