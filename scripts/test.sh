#!/usr/bin/env bash
# Installs what the tests need and runs every test: native (GoogleTest through CTest), then Python.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_test_deps.sh

cmake -S . -B build/native -DPLENVORA_BUILD_TESTS=ON -DPLENVORA_BUILD_MODULE=OFF -DPLENVORA_WERROR=ON
cmake --build build/native -j"$(nproc)"
ctest --test-dir build/native --output-on-failure -j"$(nproc)"

# Python: build the wheel, check that it keeps to the 3.9 stable ABI, install it into a virtual
# environment and run the Python tests.
python3 -m venv build/venv
build/venv/bin/python -m pip install -q -r requirements/test.txt
bash scripts/install_example_libraries.sh build/venv/bin/python
rm -rf build/dist
build/venv/bin/python -m pip wheel -q --no-deps -w build/dist .
build/venv/bin/abi3audit --strict --assume-minimum-abi3 3.9 build/dist/plenvora-*.whl
build/venv/bin/python -m pip install -q --force-reinstall build/dist/plenvora-*.whl
build/venv/bin/python -m pytest tests/python -q -p no:cacheprovider

# The documentation site: built with every warning an error, then its reference held to the
# installed module and the site opened in headless Chromium.
bash scripts/docs.sh
bash scripts/install_browser.sh
build/venv/bin/python -m pytest tests/docs -q -p no:cacheprovider

# The same built file under every Python 3 from 3.9 to 3.13 present here: each imports it, and
# the oldest and the newest also run the Python tests.
bash scripts/test_python_versions.sh "$(build/venv/bin/python -c 'import plenvora; print(plenvora.__file__)')"

# Type stubs: check them against the installed module, then type-check the examples with them.
build/venv/bin/python -m mypy.stubtest plenvora
build/venv/bin/python -m mypy --strict examples

# Packaging: the release configuration, the source distribution and the repaired wheel.
bash scripts/test_packaging.sh build/dist/plenvora-*.whl

# Hardening: the clang build, the whole suite under the sanitizers, and a minute of each fuzz target.
bash scripts/test_clang.sh
bash scripts/sanitize.sh
bash scripts/fuzz.sh --ci

# The native tests where the wheels go: cross-compiled for aarch64 and Windows, run under emulators.
bash scripts/test_cross.sh
