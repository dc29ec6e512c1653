#include "engine/item_index.h"

#include <algorithm>
#include <utility>

#include "engine/calendar.h"
#include "engine/room_for_one.h"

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

// Past this many changes for each item already in a tree, building it anew costs less than
// taking the changes in one by one.
bool worth_rebuilding(std::size_t changes, std::size_t held) {
  return changes > 64 && changes > held / 8;
}

// Indexes the items appended to one window list since `indexed`, or all of them when the list
// is shorter than that; answers whether the tree changed. Empty windows hold nothing and are left
// out.
template <class Item>
bool sync_list(const std::vector<Item>& items, ItemList list, ItemTree& tree,
               std::size_t& indexed) {
  if (items.size() == indexed) return false;
  if (items.size() < indexed) {
    tree.clear();
    indexed = 0;
  }
  if (worth_rebuilding(items.size() - indexed, tree.size())) {
    tree.assign(items.size(), [&](const auto& add) {
      for (std::size_t place = 0; place < items.size(); ++place) {
        const IndexedItem item = item_of(items[place], place, list);
        if (!item.window.is_empty()) add(item);
      }
    });
    indexed = items.size();
  }
  for (; indexed < items.size(); ++indexed) {
    const IndexedItem item = item_of(items[indexed], indexed, list);
    if (!item.window.is_empty()) tree.insert(item);
  }
  return true;
}

// The entry as the tree of its effect holds it; nothing for an empty window or a kind that takes
// no part in evaluation.
std::optional<std::pair<ItemEffect, IndexedItem>> entry_item(const PlenvoraEntry& entry,
                                                             std::uint64_t serial) {
  const std::optional<ItemEffect> effect = effect_of_entry(entry.kind);
  if (!effect || entry.window.is_empty()) return std::nullopt;
  return std::pair{*effect, IndexedItem{entry.window, serial, entry.capacity, ItemList::kEntries,
                                        entry.kind}};
}

}  // namespace

void ItemIndex::swap(ItemIndex& other) noexcept {
  std::swap(filled_, other.filled_);
  std::swap(trees_, other.trees_);
  std::swap(open_windows_, other.open_windows_);
  std::swap(closed_windows_, other.closed_windows_);
  std::swap(capacity_windows_, other.capacity_windows_);
  std::swap(entry_slots_, other.entry_slots_);
  std::swap(entry_generation_, other.entry_generation_);
  std::swap(tree_serial_, other.tree_serial_);
  changed_serials_.swap(other.changed_serials_);
  stale_items_.swap(other.stale_items_);
  std::swap(rebuild_entries_, other.rebuild_entries_);
  ids_.swap(other.ids_);
  std::swap(repeated_ids_, other.repeated_ids_);
}

// Running out of memory part way leaves the index empty, to be built anew at the next sync.
void ItemIndex::sync(const PlenvoraCalendar& calendar) {
  try {
    take_in(calendar);
  } catch (...) {
    ItemIndex().swap(*this);
    throw;
  }
}

void ItemIndex::take_in(const PlenvoraCalendar& calendar) {
  bool changed = sync_list(calendar.open_windows, ItemList::kOpenWindows,
                           trees_[static_cast<int>(ItemEffect::kOpen)][kOwnList], open_windows_);
  changed |= sync_list(calendar.closed_windows, ItemList::kClosedWindows,
                       trees_[static_cast<int>(ItemEffect::kClosed)][kOwnList], closed_windows_);
  changed |= sync_list(calendar.capacity_windows, ItemList::kCapacityWindows,
                       trees_[static_cast<int>(ItemEffect::kCapacity)][kOwnList],
                       capacity_windows_);
  take_in_ids(calendar.entries);
  changed |= apply_entry_changes(calendar.entries);
  if (changed) note_filled();
}

void ItemIndex::note_filled() {
  filled_ = 0;
  for (int effect = 0; effect < 3; ++effect) {
    for (int list = 0; list < 2; ++list) {
      if (trees_[effect][list].size() > 0) filled_ |= filled_bit(effect, list);
    }
  }
}

void ItemIndex::sync_ids(const EntryList& entries) {
  try {
    take_in_ids(entries);
  } catch (...) {
    ItemIndex().swap(*this);
    throw;
  }
}

void ItemIndex::take_in_ids(const EntryList& entries) {
  if (entries.generation() != entry_generation_ || entries.slot_count() < entry_slots_) {
    forget_entries();
    entry_generation_ = entries.generation();
  }
  for (; entry_slots_ < entries.slot_count(); ++entry_slots_) {
    if (entries.filled(entry_slots_) && !ids_.insert(entries, entry_slots_)) repeated_ids_ = true;
  }
}

bool ItemIndex::apply_entry_changes(const EntryList& entries) {
  const std::size_t first_new = entries.slot_of(tree_serial_);
  const std::size_t appended = entries.slot_count() - first_new;
  if (!rebuild_entries_ && changed_serials_.empty() && stale_items_.empty() && appended == 0) {
    return false;
  }
  ItemTree* trees[] = {&trees_[0][kEntryList], &trees_[1][kEntryList], &trees_[2][kEntryList]};
  if (rebuild_entries_ ||
      worth_rebuilding(changed_serials_.size() + stale_items_.size() + appended, entries_held())) {
    std::size_t counts[3] = {};
    for (const PlenvoraEntry& entry : entries) {
      if (const auto effect = effect_of_entry(entry.kind)) ++counts[static_cast<int>(*effect)];
    }
    for (int effect = 0; effect < 3; ++effect) {
      trees[effect]->assign(counts[effect], [&](const auto& add) {
        for (std::size_t slot = 0; slot < entries.slot_count(); ++slot) {
          if (!entries.filled(slot)) continue;
          const auto item = entry_item(entries.slot(slot), entries.serial(slot));
          if (item && static_cast<int>(item->first) == effect) add(item->second);
        }
      });
    }
  } else {
    std::vector<IndexedItem> items[3];
    auto take = [&](std::size_t slot) {
      if (auto item = entry_item(entries.slot(slot), entries.serial(slot))) {
        items[static_cast<int>(item->first)].push_back(item->second);
      }
    };
    for (const IndexedItem& stale : stale_items_) {
      trees[static_cast<int>(*effect_of_entry(stale.kind))]->erase(stale);
    }
    std::sort(changed_serials_.begin(), changed_serials_.end());
    changed_serials_.erase(std::unique(changed_serials_.begin(), changed_serials_.end()),
                           changed_serials_.end());
    for (const std::uint64_t serial : changed_serials_) {
      // An entry removed since has no slot with its serial; one appended since is taken below.
      const std::size_t slot = entries.slot_of(serial);
      if (serial < tree_serial_ && slot < entries.slot_count() && entries.serial(slot) == serial &&
          entries.filled(slot)) {
        take(slot);
      }
    }
    for (std::size_t slot = first_new; slot < entries.slot_count(); ++slot) {
      if (entries.filled(slot)) take(slot);
    }
    for (int effect = 0; effect < 3; ++effect) {
      for (const IndexedItem& item : items[effect]) trees[effect]->insert(item);
    }
  }
  if (entries.slot_count() > 0) tree_serial_ = entries.serial(entries.slot_count() - 1) + 1;
  // Free what a long run of edits left, so that an index at rest holds only its trees.
  changed_serials_ = {};
  stale_items_ = {};
  rebuild_entries_ = false;
  return true;
}

std::size_t ItemIndex::entries_held() const noexcept {
  std::size_t held = 0;
  for (const auto& trees : trees_) held += trees[kEntryList].size();
  return held;
}

// The trees change only at a sync, so changes worth a rebuild stay worth it until then.
void ItemIndex::bound_entry_changes() {
  if (worth_rebuilding(changed_serials_.size() + stale_items_.size(), entries_held())) {
    changed_serials_ = {};
    stale_items_ = {};
    rebuild_entries_ = true;
  }
}

std::optional<std::size_t> ItemIndex::find_entry(const EntryList& entries,
                                                 std::string_view id) const {
  return ids_.find(entries, id);
}

void ItemIndex::replace_entry(const EntryList& entries, std::size_t slot) {
  if (rebuild_entries_) return;
  reserve_one(stale_items_);
  reserve_one(changed_serials_);
  if (auto item = entry_item(entries.slot(slot), entries.serial(slot))) {
    stale_items_.push_back(item->second);
  }
  changed_serials_.push_back(entries.serial(slot));
  bound_entry_changes();
}

void ItemIndex::remove_entry(EntryList& entries, std::size_t slot) {
  const PlenvoraEntry& removed = entries.slot(slot);
  if (auto item = entry_item(removed, entries.serial(slot)); item && !rebuild_entries_) {
    stale_items_.push_back(item->second);
    bound_entry_changes();
  }
  // The next entry with the same id, where the list was appended to directly, comes first now.
  std::size_t next = slot + 1;
  while (repeated_ids_ && next < entries.slot_count() &&
         !(entries.filled(next) && entries.slot(next).id == removed.id)) {
    ++next;
  }
  if (repeated_ids_ && next < entries.slot_count()) {
    ids_.move(entries, slot, next);
  } else {
    ids_.erase(entries, slot);
  }
  const std::uint64_t generation = entries.generation();
  entries.remove_slot(slot);
  // Closing the empty slots renumbers them but keeps every serial: the trees stay whole, and the
  // ids are taken in anew at the next look-up, as the list is already changed.
  if (entries.generation() != generation) {
    ids_.clear();
    repeated_ids_ = false;
    entry_slots_ = 0;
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
      return;
  }
  note_filled();
}

void ItemIndex::forget_entries() {
  for (auto& trees : trees_) trees[kEntryList].clear();
  entry_slots_ = 0;
  tree_serial_ = 0;
  changed_serials_.clear();
  stale_items_.clear();
  rebuild_entries_ = false;
  ids_.clear();
  repeated_ids_ = false;
  note_filled();
}

}  // namespace plenvora
