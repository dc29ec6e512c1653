#!/usr/bin/env bash
# Builds the native tests and the module with clang, warnings as errors, and runs the native tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_clang.sh
cmake -S . -B build/clang -DCMAKE_CXX_COMPILER=clang++-16 -DPLENVORA_WERROR=ON \
  -DPLENVORA_BUILD_TESTS=ON -DPLENVORA_BUILD_MODULE=ON -DPython_EXECUTABLE="$(command -v python3)"
cmake --build build/clang -j"$(nproc)"
ctest --test-dir build/clang --output-on-failure -j"$(nproc)"
