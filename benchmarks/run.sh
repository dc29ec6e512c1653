#!/usr/bin/env bash
# Runs the benchmarks in a virtual environment of their own: the module built from this
# checkout, the libraries it is compared with from the package index. Arguments go to bench.py
# (for example --quick).
set -euo pipefail
cd "$(dirname "$0")/.."

venv=build/bench-venv
[ -x "$venv/bin/python" ] || python3 -m venv "$venv"
"$venv/bin/python" -m pip install -q businesstimedelta==1.0.1 businesstime==0.3.0 pandas==3.1.2
"$venv/bin/python" -m pip install -q .
exec "$venv/bin/python" benchmarks/bench.py "$@"
