#!/usr/bin/env bash
# Builds the native tests and the module with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every native test and the whole Python test suite under them. Any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_test_deps.sh

build=build/sanitize
module=OFF
if compgen -G 'src/python/*.cc' >/dev/null; then module=ON; fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENVORA_SANITIZE=ON \
  -DPLENVORA_BUILD_TESTS=ON -DPLENVORA_BUILD_MODULE="$module" \
  -DPython_EXECUTABLE="$(command -v python3)"
cmake --build "$build" -j"$(nproc)"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$build" --output-on-failure -j"$(nproc)"

if [ "$module" = OFF ]; then
  echo "No module sources yet: only the native tests ran under the sanitizers."
  exit 0
fi

# The interpreter is not instrumented: the sanitizer runtime must be loaded first, Python's own
# allocator is bypassed so that freed objects are poisoned, and the interpreter's leaks at exit
# are not ours to report.
export LD_PRELOAD="$(gcc -print-file-name=libasan.so):$(gcc -print-file-name=libubsan.so)"
export ASAN_OPTIONS=detect_leaks=0
export PYTHONMALLOC=malloc
# The leak check's loops serve here to reach freed objects; a few calls per case are enough.
export PLENVORA_LEAK_LOOPS="${PLENVORA_LEAK_LOOPS:-50}"
export PYTHONPATH="$PWD/$build${PYTHONPATH:+:$PYTHONPATH}"
# The stub beside the module, where an install puts it (the documentation reads it there).
mkdir -p "$build/plenvora-stubs"
cp src/python/plenvora.pyi "$build/plenvora-stubs/__init__.pyi"
python3 -c 'import plenvora, sys; sys.exit(0 if "/build/sanitize/" in plenvora.__file__ else
  f"imported {plenvora.__file__}, not the sanitized build")'
python3 -m pytest -q -p no:cacheprovider --capture=sys tests/python "$@"
