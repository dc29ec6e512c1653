#pragma once

namespace plenvora {

// The move assignment of derived state whose move leaves its source as newly made: `to` takes
// what `from` holds and `from` is left empty, also where the two are one. A calendar moved onto
// itself may lose its lists that way, so its derived state must not outlive them. T has a
// default constructor and a swap that does not throw.
template <class T>
T& move_emptying(T& to, T& from) noexcept {
  T held;
  to.swap(held);
  to.swap(from);
  return to;
}

}  // namespace plenvora
