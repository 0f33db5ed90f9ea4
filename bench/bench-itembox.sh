#!/usr/bin/env bash
# Item boxes under Wine: a tab of 40 and of 200 boxes built, painted and
# destroyed, against one plain push button per box measured in the same run,
# and where one box's time goes, call by call. Needs BUILD_DIR with the Windows
# build, and Wine ready (WINEPREFIX, DISPLAY), as ./build.sh bench provides.
set -euo pipefail
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"
: "${WINEPREFIX:?WINEPREFIX must be set (run through ./build.sh bench)}"
: "${DISPLAY:?DISPLAY must be set (run through ./build.sh bench)}"
exe=$BUILD_DIR/win/tests/win/itembox/itembox_bench.exe
if [ ! -f "$exe" ]; then
  echo "bench-itembox: $exe is missing; build the Windows tree first" >&2
  exit 1
fi
out=$BUILD_DIR/bench-itembox.txt

# shellcheck source=pin-cpu.sh
source "$(dirname "$0")/pin-cpu.sh"
# Output through a file: Wine's helpers would hold a pipe open.
(cd "$(dirname "$exe")" && timeout 600 "${pin[@]}" wine "$exe" >"$out" 2>&1 </dev/null) ||
  { cat "$out"; echo "bench-itembox: $exe failed or took over 600 s" >&2; exit 1; }
cat "$out"

# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
# The ratios printed after "made filled, then shown": the tab of 40, then of 200.
filled=($(sed -n 's/^ *\.\.\. made filled, then shown .* x\([0-9.]*\) .*/\1/p' "$out"))
[ "${#filled[@]}" = 2 ] || { echo "bench-itembox: the benchmark printed no tab times" >&2; exit 1; }
summarise "item boxes, tab of 40: made filled / plain buttons" "${filled[0]}"
summarise "item boxes, tab of 200: made filled / plain buttons" "${filled[1]}"
