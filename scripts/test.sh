#!/usr/bin/env bash
# Installs what the tests need and runs every test: native (GoogleTest through CTest), then Python.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_test_deps.sh

cmake -S . -B build/native -DPLENVORA_BUILD_TESTS=ON -DPLENVORA_BUILD_MODULE=OFF
cmake --build build/native -j"$(nproc)"
ctest --test-dir build/native --output-on-failure -j"$(nproc)"

# Python: install the module into a virtual environment and run the Python tests.
python3 -m venv build/venv
build/venv/bin/python -m pip install -q . pytest hypothesis
build/venv/bin/python -m pytest tests/python -q
