#!/usr/bin/env bash
# What the creator's wizard costs on a large medium under Wine, in frames of
# 60 Hz: opening a medium of 20 categories of 40 items, stepping from page 1
# to page 2, and selecting another category of 40 items, each until painted.
# Needs BUILD_DIR with the Windows build and Wine ready (WINEPREFIX, DISPLAY),
# as ./build.sh bench provides.
set -euo pipefail
# shellcheck source=wine-bench.sh
source "$(dirname "$0")/wine-bench.sh"
medium=$BUILD_DIR/bench-creator-medium
out=$BUILD_DIR/bench-creator.txt
# shellcheck source=big-medium.sh
source "$(dirname "$0")/big-medium.sh"
trap 'rm -rf "$medium"; pin_release' EXIT
rm -rf "$medium"
mkdir -p "$medium"
write_big_document "$medium/AutoRun.xml"
run_wine_bench bench-creator "$BUILD_DIR/win/tests/win/creator/creator_bench.exe" "$out" \
  "$(winepath -w "$medium")"

# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
frames() { sed -n "s/^creator: $1 .*, \([0-9.]*\) frames of 60 Hz.*/\1/p" "$out"; }
[ -n "$(frames 'stepping from page 1 to page 2')" ] && [ -n "$(frames 'selecting a category')" ] ||
  { echo "bench-creator: the benchmark printed no times" >&2; exit 1; }
summarise "creator on 20 x 40: opening, frames of 60 Hz" "$(frames 'opening it, until shown')"
summarise "creator on 20 x 40: to page 2, frames of 60 Hz" "$(frames 'stepping from page 1 to page 2')"
summarise "creator on 20 x 40: a category, frames of 60 Hz" "$(frames 'selecting a category')"
