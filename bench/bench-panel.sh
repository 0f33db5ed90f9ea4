#!/usr/bin/env bash
# The scrolling panel's cost for a tab switch and a wheel step with 40, 200
# and 400 boxes, as ratios against plain Win32 work measured in the same run.
# Needs the Windows build and Wine ready (./build.sh bench provides both).
set -euo pipefail
echo "== scrolling panel (Wine)"
# shellcheck source=wine-bench.sh
source "$(dirname "$0")/wine-bench.sh"
out=$BUILD_DIR/bench-panel.txt
run_wine_bench bench-panel "$BUILD_DIR/win/tests/win/panel/panel_bench.exe" "$out"

# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
row() { tr -d '\r' <"$out" | awk -v n="$1" -v c="$2" '$1 == n { print $c }'; }
[ -n "$(row 400 7)" ] || { echo "bench-panel: the benchmark printed no times" >&2; exit 1; }
summarise "panel, 400 boxes: wheel step / moving every box" "$(row 400 7)"
summarise "panel, 400 boxes: refresh / making the boxes" "$(row 400 4)"
