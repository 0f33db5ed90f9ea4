#!/usr/bin/env bash
# What a tab switch costs in the launcher under Wine: 40 and 200 items, per box
# and against the same number of plain buttons made in the same run. Needs
# BUILD_DIR with the Windows build and Wine ready (WINEPREFIX, DISPLAY), as
# ./build.sh bench provides.
set -euo pipefail
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"
: "${WINEPREFIX:?WINEPREFIX must be set (run through ./build.sh bench)}"
: "${DISPLAY:?DISPLAY must be set (run through ./build.sh bench)}"
exe=$BUILD_DIR/win/tests/win/menu/menu_bench.exe
if [ ! -f "$exe" ]; then
  echo "bench-tabs: $exe is missing; build the Windows tree first" >&2
  exit 1
fi
out=$BUILD_DIR/bench-tabs.txt
# shellcheck source=pin-cpu.sh
source "$(dirname "$0")/pin-cpu.sh"
# Output through a file: Wine's helpers would hold a pipe open.
(cd "$(dirname "$exe")" && timeout 600 "${pin[@]}" wine "$exe" >"$out" 2>&1 </dev/null)
grep -v 'Read access denied' "$out"
