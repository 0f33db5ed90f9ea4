#!/usr/bin/env bash
# Runs every executable bench/bench-*.sh in name order. BUILD_DIR names the
# build folder (the native build exists; Wine is ready for those that need it).
set -uo pipefail
DIR=$(cd "$(dirname "$0")" && pwd)
export BUILD_DIR=${BUILD_DIR:-$DIR/../build}
status=0
export LC_ALL=C
for script in "$DIR"/bench-*.sh; do
  [ -x "$script" ] || continue
  echo "== $(basename "$script")"
  if ! "$script"; then
    echo "$(basename "$script") failed" >&2
    status=1
  fi
done
exit $status
