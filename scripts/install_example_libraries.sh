#!/usr/bin/env bash
# Installs into the environment of the given Python the libraries that the examples use besides
# plenvora (the guide's comparisons, Dask, matplotlib) and the type stubs that mypy needs for
# them. The tests skip an example whose libraries are missing. Argument: the Python.
set -euo pipefail
"$1" -m pip install -q businesstimedelta businesstime pandas pandas-stubs "dask[dataframe]" distributed matplotlib
