#!/usr/bin/env bash
# What a tab switch costs in the launcher under Wine: 40 and 200 items, per box
# and against the same number of plain buttons made in the same run. Needs
# BUILD_DIR with the Windows build and Wine ready (WINEPREFIX, DISPLAY), as
# ./build.sh bench provides.
set -euo pipefail
# shellcheck source=wine-bench.sh
source "$(dirname "$0")/wine-bench.sh"
out=$BUILD_DIR/bench-tabs.txt
run_wine_bench bench-tabs "$BUILD_DIR/win/tests/win/menu/menu_bench.exe" "$out"

# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
frames() { sed -n "s/^tabs: *$1 items: .*, \([0-9.]*\) frames of 60 Hz.*/\1/p" "$out"; }
every_box() { sed -n "s/^tabs: *$1 items: .*all boxes \/ buttons = \([0-9.]*\).*/\1/p" "$out"; }
[ -n "$(frames 40)" ] && [ -n "$(frames 200)" ] ||
  { echo "bench-tabs: the benchmark printed no tab times" >&2; exit 1; }
summarise "tab switch, 40 items: frames of 60 Hz until painted" "$(frames 40)" '<=' 1
summarise "tab switch, 200 items: frames of 60 Hz until painted" "$(frames 200)"
summarise "tab of 40 items, every box made / plain buttons" "$(every_box 40)"
