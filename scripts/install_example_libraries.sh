#!/usr/bin/env bash
# Installs into the environment of the given Python the libraries that the examples use besides
# plenvora (the guide's comparisons, Dask, matplotlib) and the type stubs that mypy needs for
# them. The guide shows the compared libraries' answers, so their versions are held to the ones
# it was written against. The tests skip an example whose libraries are missing. Argument: the
# Python.
set -euo pipefail
"$1" -m pip install -q "businesstimedelta==1.0.*" "businesstime==0.3.*" "pandas>=3,<4" \
  "pandas-stubs>=3,<4" "dask[dataframe]" distributed matplotlib
