#!/usr/bin/env bash
# Runs a Windows program under Wine, passing on its output and exit status. Now and then Wine
# fails to start the process at all: it exits with a failure having written nothing. Only that is
# tried once more; a program that ran and failed is not.
set -uo pipefail

out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in first second; do
  /usr/lib/wine/wine64 "$@" >"$out" 2>"$err"
  status=$?
  if [ "$status" -eq 0 ] || [ -s "$out" ] || [ -s "$err" ]; then
    break
  fi
  echo "run_under_wine.sh: the $attempt start of $1 failed with status $status and no output" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
