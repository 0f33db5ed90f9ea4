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
(cd "$(dirname "$exe")" && timeout 600 "${pin[@]}" wine "$exe" >"$out" 2>&1 </dev/null) ||
  { cat "$out"; echo "bench-tabs: $exe failed or took over 600 s" >&2; exit 1; }
grep -v 'Read access denied' "$out"

# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
frames() { sed -n "s/^tabs: *$1 items: .*, \([0-9.]*\) frames of 60 Hz.*/\1/p" "$out"; }
every_box() { sed -n "s/^tabs: *$1 items: .*all boxes \/ buttons = \([0-9.]*\).*/\1/p" "$out"; }
[ -n "$(frames 40)" ] && [ -n "$(frames 200)" ] ||
  { echo "bench-tabs: the benchmark printed no tab times" >&2; exit 1; }
summarise "tab switch, 40 items: frames of 60 Hz until painted" "$(frames 40)" '<=' 1
summarise "tab switch, 200 items: frames of 60 Hz until painted" "$(frames 200)"
summarise "tab of 40 items, every box made / plain buttons" "$(every_box 40)"
