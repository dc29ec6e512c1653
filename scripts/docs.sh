#!/usr/bin/env bash
# Builds the documentation site into build/docs/html: the pages under docs/ and the reference that
# sphinx-autoapi generates from the stub src/python/plenvora.pyi without importing the module.
# Every warning is an error (a broken link, an unresolved reference, a page outside the
# navigation). The build itself fetches nothing; its tools come from requirements/docs.txt into a
# virtual environment of its own, made once.
set -euo pipefail
cd "$(dirname "$0")/.."

venv=build/docs/venv
[ -x "$venv/bin/python" ] || python3 -m venv "$venv"
"$venv/bin/python" -m pip install -q -r requirements/docs.txt
rm -rf build/docs/html build/docs/doctrees
"$venv/bin/python" -m sphinx -b html -W --keep-going -n -q -d build/docs/doctrees docs build/docs/html
echo "The site is in build/docs/html."
