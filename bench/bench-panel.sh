#!/usr/bin/env bash
# The scrolling panel's cost for a tab switch and a wheel step with 40, 200
# and 400 boxes, as ratios against plain Win32 work measured in the same run.
# Needs the Windows build and Wine ready (./build.sh bench provides both).
set -eu
BUILD_DIR=${BUILD_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build}
exe=$BUILD_DIR/win/tests/win/panel/panel_bench.exe
[ -f "$exe" ] || { echo "bench-panel: $exe is missing; build first" >&2; exit 1; }
: "${WINEPREFIX:?bench-panel: run through ./build.sh bench}" "${DISPLAY:?bench-panel: run through ./build.sh bench}"
echo "== scrolling panel (Wine)"
# shellcheck source=pin-cpu.sh
source "$(dirname "$0")/pin-cpu.sh"
"${pin[@]}" wine "$exe" </dev/null 2>&1
