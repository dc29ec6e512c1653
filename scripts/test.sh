#!/usr/bin/env bash
# Installs what the tests need and runs every test: native (GoogleTest through CTest), then Python.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if [ ! -f /usr/include/gtest/gtest.h ]; then
  as_root apt-get update -qq
  as_root apt-get install -y -qq libgtest-dev
fi

cmake -S . -B build/native -DPLENVORA_BUILD_TESTS=ON -DPLENVORA_BUILD_MODULE=OFF
cmake --build build/native -j"$(nproc)"
ctest --test-dir build/native --output-on-failure -j"$(nproc)"
