#!/usr/bin/env bash
# Installs into the environment of the given Python the libraries that the examples use besides
# plenvora (the guide's comparisons, Dask, matplotlib) and the type stubs that mypy needs for
# them. The guide states the compared libraries' answers and tests/python/test_peers.py checks
# them, so their versions are the exact ones the guide names. The tests skip an example whose
# libraries are missing. Argument: the Python.
set -euo pipefail
"$1" -m pip install -q "businesstimedelta==1.0.1" "businesstime==0.3.0" "pandas==3.1.2" \
  "pandas-stubs>=3,<4" "dask[dataframe]" distributed matplotlib
