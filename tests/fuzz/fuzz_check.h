#pragma once

#include <cstdio>
#include <cstdlib>

namespace plenvora {

// Aborts with the broken invariant, which libFuzzer reports as a finding with its input.
inline void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

}  // namespace plenvora
