#pragma once

namespace plenvora {

// Room for one more item, growing as push_back would: a push_back after it cannot fail, so that
// several vectors can take an item each or none of them does.
template <class Vector>
void reserve_one(Vector& items) {
  if (items.size() == items.capacity()) items.reserve(2 * items.size() + 1);
}

}  // namespace plenvora
