#pragma once

#include <cstdint>
#include <tuple>

#include "engine/time_window.h"

namespace plenvora {

// Where an indexed item comes from, in the order in which matches report the lists.
enum class ItemList : std::uint8_t { kOpenWindows, kClosedWindows, kEntries, kCapacityWindows };

// A one-off item of a calendar as the index keeps it: its window, where it stands in its list
// (serials grow with the place in the list and are never reused while the item stays), and what
// evaluation needs of it, so that a query never reads the lists.
struct IndexedItem {
  TimeWindow window;  // not empty
  std::uint64_t serial;
  std::int32_t capacity;
  ItemList list;
  std::uint8_t kind;  // an entry's kind
};

// Whether a sets the capacity over b where both hold: entries over capacity windows, and within
// a list the one added later.
constexpr bool takes_precedence(const IndexedItem& a, const IndexedItem& b) noexcept {
  const bool a_entry = a.list == ItemList::kEntries;
  const bool b_entry = b.list == ItemList::kEntries;
  if (a_entry != b_entry) return a_entry;
  return a.serial > b.serial;
}

// The order in which the lists hold the items: list, then serial.
constexpr bool listed_before(const IndexedItem& a, const IndexedItem& b) noexcept {
  if (a.list != b.list) return a.list < b.list;
  return a.serial < b.serial;
}

// The order of the index: start, then list, then serial; no two items of a calendar tie.
constexpr bool key_before(const IndexedItem& a, const IndexedItem& b) noexcept {
  return std::tie(a.window.start, a.list, a.serial) < std::tie(b.window.start, b.list, b.serial);
}

}  // namespace plenvora
