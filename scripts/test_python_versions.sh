#!/usr/bin/env bash
# Imports one built module file under every Python 3 from 3.9 to 3.13 that pyenv has here, and
# runs the Python tests under the oldest and the newest of them. Argument: the module file.
set -euo pipefail
cd "$(dirname "$0")/.."

module_dir=build/abi3
rm -rf "$module_dir"
mkdir -p "$module_dir"
cp "$1" "$module_dir/"
# The stub beside the module, where an install puts it (the documentation reads it there).
mkdir -p "$module_dir/plenvora-stubs"
cp src/python/plenvora.pyi "$module_dir/plenvora-stubs/__init__.pyi"

interpreters=()
for minor in 9 10 11 12 13; do
  found=$(ls -d /root/.pyenv/versions/3."$minor".* 2>/dev/null | sort -V | tail -n 1 || true)
  if [ -n "$found" ] && [ -x "$found/bin/python3" ]; then interpreters+=("$found/bin/python3"); fi
done
if [ "${#interpreters[@]}" -eq 0 ]; then
  echo "No pyenv interpreters 3.9 to 3.13 here: skipped."
  exit 0
fi

for python in "${interpreters[@]}"; do
  PYTHONPATH="$module_dir" "$python" -c 'import sys, plenvora
assert plenvora.__file__.endswith("build/abi3/plenvora.abi3.so"), plenvora.__file__
print(sys.version.split()[0], "imports", plenvora.__file__, plenvora.__version__)'
done

for python in "${interpreters[0]}" "${interpreters[-1]}"; do
  version=$("$python" -c 'import sys; print("%d.%d" % sys.version_info[:2])')
  venv="build/venv-$version"
  [ -x "$venv/bin/python" ] || "$python" -m venv "$venv"
  "$venv/bin/python" -m pip install -q pytest hypothesis
  PYTHONPATH="$module_dir" "$venv/bin/python" -m pytest tests/python -q -p no:cacheprovider
done
