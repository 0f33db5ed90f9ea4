#!/usr/bin/env bash
# Item boxes under Wine: a tab of 40 and of 200 boxes built, painted and
# destroyed, against one plain push button per box measured in the same run,
# and where one box's time goes, call by call. Needs BUILD_DIR with the Windows
# build, and Wine ready (WINEPREFIX, DISPLAY), as ./build.sh bench provides.
set -euo pipefail
# shellcheck source=wine-bench.sh
source "$(dirname "$0")/wine-bench.sh"
out=$BUILD_DIR/bench-itembox.txt
run_wine_bench bench-itembox "$BUILD_DIR/win/tests/win/itembox/itembox_bench.exe" "$out"

# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
# The ratios printed after "made filled, then shown": the tab of 40, then of 200.
filled=($(sed -n 's/^ *\.\.\. made filled, then shown .* x\([0-9.]*\) .*/\1/p' "$out"))
[ "${#filled[@]}" = 2 ] || { echo "bench-itembox: the benchmark printed no tab times" >&2; exit 1; }
summarise "item boxes, tab of 40: made filled / plain buttons" "${filled[0]}"
summarise "item boxes, tab of 200: made filled / plain buttons" "${filled[1]}"
