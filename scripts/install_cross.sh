#!/usr/bin/env bash
# Installs the cross compilers for 64-bit Arm Linux and 64-bit Windows, what runs their programs
# here (qemu's user-mode emulator, Wine) and the sources of GoogleTest.
set -euo pipefail

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
for file in /usr/bin/aarch64-linux-gnu-g++ /usr/bin/qemu-aarch64-static \
  /usr/bin/x86_64-w64-mingw32-g++-posix /usr/lib/wine/wine64 /usr/src/googletest/CMakeLists.txt; do
  if [ ! -e "$file" ]; then
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      g++-aarch64-linux-gnu qemu-user-static g++-mingw-w64-x86-64-posix wine64 googletest
    break
  fi
done
