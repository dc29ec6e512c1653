#!/usr/bin/env bash
# Installs what the native and Python tests need.
set -euo pipefail

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
if [ ! -f /usr/include/gtest/gtest.h ]; then
  as_root apt-get update -qq
  as_root apt-get install -y -qq libgtest-dev
fi
python3 -m pip install -q pytest hypothesis
