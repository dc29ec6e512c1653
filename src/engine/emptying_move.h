#pragma once

namespace plenvora {

// The move assignment of derived state whose move leaves its source as newly made: `to` takes
// what `from` holds and `from` is left empty, also where the two are one: a calendar moved onto
// itself may lose its lists (a vector moved onto itself may be left empty), so what was derived
// from them must go too. T has a default constructor and a swap that does not throw.
template <class T>
T& move_emptying(T& to, T& from) noexcept {
  T held;
  to.swap(held);
  to.swap(from);
  return to;
}

}  // namespace plenvora
