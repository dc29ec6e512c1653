/*
 * Keeps the interval treap in a pool of nodes linked by index, with -1 for no child. Insert draws
 * each node's priority from the seed sequence and reuses a freed slot or appends one. It walks
 * down until the new node outranks the current one, then splits that subtree around it. Erase puts
 * the found node's merged children in its place and frees its slot, so nodes_ only shrinks at
 * clear. Each step that relinks children pulls the node's reach again.
 */
#include "engine/interval_tree.h"

#include <algorithm>
#include <utility>

namespace plenvora {
namespace {

std::uint64_t next_random(std::uint64_t& seed) noexcept {
  // splitmix64
  std::uint64_t z = (seed += 0x9e3779b97f4a7c15u);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  return z ^ (z >> 31);
}

// The priority is the high 32 bits of the 64-bit output.
std::uint32_t next_priority(std::uint64_t& seed) noexcept {
  return static_cast<std::uint32_t>(next_random(seed) >> 32);
}

}  // namespace

void IntervalTree::insert(const IndexedItem& item) {
  std::int32_t fresh;
  const Node node{item, item.window.end, -1, -1, next_priority(seed_)};
  if (free_.empty()) {
    fresh = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back(node);
  } else {
    // Reusing a freed slot leaves the indices of all other nodes valid.
    fresh = free_.back();
    free_.pop_back();
    nodes_[fresh] = node;
  }
  root_ = insert(root_, fresh);
}

bool IntervalTree::erase(const IndexedItem& item) {
  bool found = false;
  root_ = erase(root_, item, found);
  return found;
}

void IntervalTree::swap(IntervalTree& other) noexcept {
  nodes_.swap(other.nodes_);
  free_.swap(other.free_);
  std::swap(root_, other.root_);
  std::swap(seed_, other.seed_);
}

void IntervalTree::clear() noexcept {
  // Assigning empty vectors frees their storage, which clear() on them would keep; seed_ stays, so
  // priorities go on along the same sequence.
  nodes_ = {};
  free_ = {};
  root_ = -1;
}

void IntervalTree::pull(std::int32_t n) noexcept {
  Node& node = nodes_[n];
  node.reach = node.item.window.end;
  if (node.left >= 0) node.reach = std::max(node.reach, nodes_[node.left].reach);
  if (node.right >= 0) node.reach = std::max(node.reach, nodes_[node.right].reach);
}

std::int32_t IntervalTree::merge(std::int32_t a, std::int32_t b) noexcept {
  if (a < 0) return b;
  if (b < 0) return a;
  // Needs every key in a to come before every key in b; the higher priority stays on top, so the
  // other tree merges into its inner side.
  if (nodes_[a].priority > nodes_[b].priority) {
    nodes_[a].right = merge(nodes_[a].right, b);
    pull(a);
    return a;
  }
  nodes_[b].left = merge(a, nodes_[b].left);
  pull(b);
  return b;
}

void IntervalTree::split(std::int32_t n, const IndexedItem& key, std::int32_t& before,
                         std::int32_t& rest) noexcept {
  if (n < 0) {
    before = rest = -1;
    return;
  }
  // Only items strictly before the key go to before; an item equal to the key goes to rest.
  if (key_before(nodes_[n].item, key)) {
    split(nodes_[n].right, key, nodes_[n].right, rest);
    before = n;
  } else {
    split(nodes_[n].left, key, before, nodes_[n].left);
    rest = n;
  }
  pull(n);
}

// On the way down every subtree gains the new item, so its reach grows to the item's end at most;
// only the nodes that a split cuts apart are pulled again.
std::int32_t IntervalTree::insert(std::int32_t n, std::int32_t fresh) noexcept {
  if (n < 0) return fresh;
  if (nodes_[fresh].priority > nodes_[n].priority) {
    split(n, nodes_[fresh].item, nodes_[fresh].left, nodes_[fresh].right);
    pull(fresh);
    return fresh;
  }
  nodes_[n].reach = std::max(nodes_[n].reach, nodes_[fresh].item.window.end);
  if (key_before(nodes_[fresh].item, nodes_[n].item)) {
    nodes_[n].left = insert(nodes_[n].left, fresh);
  } else {
    nodes_[n].right = insert(nodes_[n].right, fresh);
  }
  return n;
}

// Only a subtree whose reach the removed item gave can reach less without it.
std::int32_t IntervalTree::erase(std::int32_t n, const IndexedItem& key, bool& found) noexcept {
  if (n < 0) return n;
  if (key_before(key, nodes_[n].item)) {
    nodes_[n].left = erase(nodes_[n].left, key, found);
  } else if (key_before(nodes_[n].item, key)) {
    nodes_[n].right = erase(nodes_[n].right, key, found);
  } else {
    // The merged children keep their order and fill the removed node's place.
    const std::int32_t joined = merge(nodes_[n].left, nodes_[n].right);
    free_.push_back(n);
    found = true;
    return joined;
  }
  if (nodes_[n].reach == key.window.end) pull(n);
  return n;
}

}  // namespace plenvora
