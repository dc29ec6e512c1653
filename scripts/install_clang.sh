#!/usr/bin/env bash
# Installs clang 16 with its sanitizer runtimes and libFuzzer, for the fuzz targets and the
# clang build of the native tests, and llvm-profdata and llvm-cov, for the fuzz corpora's coverage.
set -euo pipefail

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if ! command -v clang++-16 >/dev/null || ! command -v llvm-cov-16 >/dev/null ||
  ! command -v llvm-profdata-16 >/dev/null ||
  [ ! -f "$(clang++-16 -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a" ]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang-16 libclang-rt-16-dev \
    llvm-16
fi
