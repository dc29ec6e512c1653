#!/usr/bin/env bash
# Cross-compiles the engine, the definition layer and the native tests for 64-bit Arm Linux and
# for 64-bit Windows, and runs the tests under qemu and under Wine. GoogleTest is built from its
# sources for each target; the test programs are linked statically.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_cross.sh

test_target() {
  local build="$PWD/build/cross/$1" toolchain="$PWD/cmake/$1.cmake"
  # Debian's GoogleTest asks for an older CMake than this one; the warning is not about our files.
  cmake -S /usr/src/googletest -B "$build/googletest" -Wno-deprecated \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
    -DCMAKE_INSTALL_PREFIX="$build/googletest-install" -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_INSTALL_MESSAGE=NEVER
  cmake --build "$build/googletest" -j"$(nproc)"
  cmake --install "$build/googletest"
  cmake -S . -B "$build/project" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DPLENVORA_BUILD_TESTS=ON \
    -DPLENVORA_WERROR=ON -DGTest_DIR="$build/googletest-install/lib/cmake/GTest"
  cmake --build "$build/project" -j"$(nproc)"
  ctest --test-dir "$build/project" --output-on-failure -j"$(nproc)"
}

test_target aarch64-linux-gnu

# Every Windows program runs in one prefix under build/, served by one wineserver that stays up
# until the end. A wineserver or a service started by a test would keep that test's output open
# and ctest would wait for them; these start here with their output going nowhere.
export WINEPREFIX="$PWD/build/cross/wine" WINEDEBUG=-all
wineserver=/usr/lib/wine/wineserver
mkdir -p "$WINEPREFIX"
stop_wine() { if "$wineserver" -k 2>/dev/null; then "$wineserver" -w; fi; }
stop_wine # one left behind by an interrupted run
"$wineserver" -p
trap stop_wine EXIT
/usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
test_target x86_64-w64-mingw32
