#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/error.h"

namespace plenvora {

// Aborts with the broken invariant, which libFuzzer reports as a finding with its input.
inline void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

// The value of a result that must succeed.
template <class T>
const T& ok(const Result<T>& result, const char* what) {
  check(result.ok(), what);
  return result.value();
}

}  // namespace plenvora
