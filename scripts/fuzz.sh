#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for a while.
#
#   scripts/fuzz.sh --ci           each target for 60 seconds on the saved corpus, keeping nothing
#   scripts/fuzz.sh SECONDS [DIR]  each target for SECONDS, growing the corpus in DIR/<target>
#                                  (default build/fuzz-corpus), seeded from the saved corpus
#
# A finding stops the run, fails it and leaves the input in build/fuzz-findings. Afterwards each
# corpus is replayed once by a build that records coverage, and the line coverage of the engine
# and the definition layer it reached is printed: a report, not a threshold.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
profiles="$scratch/profiles"
mkdir "$profiles"
seconds=60
if [ "${1:-}" = --ci ]; then
  corpus_root="$scratch/corpus"
else
  seconds="${1:-600}"
  corpus_root="${2:-build/fuzz-corpus}"
fi

bash scripts/install_clang.sh
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DPLENVORA_BUILD_FUZZERS=ON >/dev/null
cmake --build build/fuzz -j4
cmake -S . -B build/fuzz-coverage -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-16 \
  -DPLENVORA_BUILD_FUZZERS=ON -DPLENVORA_COVERAGE=ON >/dev/null
cmake --build build/fuzz-coverage -j4

mkdir -p build/fuzz-findings
targets=(definition_json engine engine_edits)
for target in "${targets[@]}"; do
  mkdir -p "$corpus_root/$target"
  dict=()
  if [ -f "tests/data/fuzz/$target.dict" ]; then dict=(-dict="tests/data/fuzz/$target.dict"); fi
  echo "Fuzzing $target for $seconds seconds"
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "build/fuzz/${target}_fuzz" \
    -max_total_time="$seconds" -print_final_stats=1 -timeout=30 -rss_limit_mb=2048 \
    -artifact_prefix=build/fuzz-findings/"$target"- "${dict[@]}" \
    "$corpus_root/$target" "tests/data/fuzz/$target" 2>&1 | grep -v -E '^#[0-9]+.*(NEW|REDUCE|pulse)'
done

# Replays each corpus, the saved one and what this run added, and prints the share of the lines of
# each folder that it ran, of those linked into the target (llvm-cov names the files relative to
# the checkout, or in full).
for target in "${targets[@]}"; do
  LLVM_PROFILE_FILE="$profiles/$target-%p.profraw" "build/fuzz-coverage/${target}_fuzz" -runs=0 \
    "$corpus_root/$target" "tests/data/fuzz/$target" >/dev/null 2>&1
  llvm-profdata-16 merge -sparse "$profiles/$target"-*.profraw -o "$profiles/$target.profdata"
  llvm-cov-16 report "build/fuzz-coverage/${target}_fuzz" -instr-profile="$profiles/$target.profdata" |
    awk -v target="$target" '
      BEGIN { folder[0] = "src/engine"; folder[1] = "src/definition" }
      { for (i = 0; i < 2; ++i) if ($1 ~ "(^|/)" folder[i] "/") { lines[i] += $8; missed[i] += $9 } }
      END {
        for (i = 0; i < 2; ++i) {
          printf "Line coverage of %s by the %s corpus: ", folder[i], target
          if (lines[i] == 0) print "none linked"
          else printf "%.1f%% of %d lines\n", 100 * (lines[i] - missed[i]) / lines[i], lines[i]
        }
      }'
done
