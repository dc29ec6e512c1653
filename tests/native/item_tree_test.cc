// The item tree against a plain list of its items, through long runs of insertions, removals and
// rebuilds, with short and long items, shared starts and instants at both ends of the date range.
#include "engine/item_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace plenvora {
namespace {

class Items {
 public:
  explicit Items(std::uint64_t seed) : rng_(seed) {}

  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }

  // Mostly within a few years, some at the ends of the date range or within a leap second.
  Instant instant() {
    switch (below(12)) {
      case 0:
        return {Date{Date::kMinDays + static_cast<std::int32_t>(below(3))}, {0, 0}};
      case 1:
        return {Date{Date::kMaxDays - static_cast<std::int32_t>(below(3))},
                {86399, static_cast<std::uint32_t>(below(2'000'000'000))}};
      default:
        return {
            Date{static_cast<std::int32_t>(below(1500))},
            {static_cast<std::uint32_t>(3600 * below(24)), below(8) == 0 ? 1'500'000'000u : 0u}};
    }
  }

  IndexedItem item() {
    Instant start = instant();
    Instant end = instant();
    if (end < start) std::swap(start, end);
    if (!(start < end)) end = {Date{start.date.days + (start.date.days < Date::kMaxDays)}, {0, 0}};
    if (!(start < end)) start = {Date{start.date.days - 1}, {0, 0}};
    return {{start, end},
            next_serial_++,
            static_cast<std::int32_t>(below(3)),
            ItemList::kEntries,
            kEntryKind};
  }

  static constexpr std::uint8_t kEntryKind = 2;

 private:
  std::mt19937_64 rng_;
  std::uint64_t next_serial_ = 0;
};

bool same(const IndexedItem& a, const IndexedItem& b) {
  return a.window == b.window && a.serial == b.serial && a.capacity == b.capacity &&
         a.list == b.list && a.kind == b.kind;
}

// The serials of what the tree visits and of what a scan of the plain list finds, sorted.
template <class Query, class Holds>
void expect_same_items(const std::vector<IndexedItem>& plain, Query query, Holds holds) {
  std::vector<IndexedItem> found;
  query([&](const IndexedItem& item) { found.push_back(item); });
  std::vector<IndexedItem> wanted;
  std::copy_if(plain.begin(), plain.end(), std::back_inserter(wanted), holds);
  const auto by_serial = [](const IndexedItem& a, const IndexedItem& b) {
    return a.serial < b.serial;
  };
  std::sort(found.begin(), found.end(), by_serial);
  std::sort(wanted.begin(), wanted.end(), by_serial);
  ASSERT_EQ(found.size(), wanted.size());
  for (std::size_t i = 0; i < found.size(); ++i) ASSERT_TRUE(same(found[i], wanted[i])) << i;
}

TEST(ItemTree, FindsWhatAScanFindsThroughEdits) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Items gen(seed);
    ItemTree tree;
    std::vector<IndexedItem> plain;
    for (int step = 0; step < 6000; ++step) {
      const std::size_t what = gen.below(100);
      if (what < 55 || plain.empty()) {
        plain.push_back(gen.item());
        tree.insert(plain.back());
      } else if (what < 95) {
        const std::size_t i = gen.below(plain.size());
        tree.erase(plain[i]);
        plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(i));
      } else if (what < 97) {
        tree.erase(gen.item());  // never held: changes nothing
      } else if (what < 99) {
        for (int i = static_cast<int>(gen.below(400)); i > 0; --i) plain.push_back(gen.item());
        tree.assign(plain.size(), [&](const auto& add) {
          for (const IndexedItem& item : plain) add(item);
        });
      } else {
        plain.clear();
        tree.clear();
      }
      ASSERT_EQ(tree.size(), plain.size());
      Instant from = gen.instant();
      Instant to = gen.instant();
      if (to < from) std::swap(from, to);
      expect_same_items(
          plain, [&](auto visit) { tree.overlapping(from, to, visit); },
          [&](const IndexedItem& item) {
            return item.window.start < to && from < item.window.end;
          });
      expect_same_items(
          plain, [&](auto visit) { tree.holding(from, visit); },
          [&](const IndexedItem& item) { return item.window.holds(from); });
    }
  }
}

}  // namespace
}  // namespace plenvora
