#!/usr/bin/env bash
# What the launcher's start costs: the time from process start until its
# window is shown, against a bare Win32 program that only opens one window,
# both measured in this run under the same Wine, alternating in rounds; the
# medians and their ratio are printed.
#
# Needs what ./build.sh bench provides: BUILD_DIR with the Windows build, and
# WINEPREFIX and DISPLAY ready. ROUNDS and PER_ROUND set the number of runs.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
: "${BUILD_DIR:?BUILD_DIR is not set; run through ./build.sh bench}"
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  echo "bench-startup: WINEPREFIX and DISPLAY are not set; run through ./build.sh bench" >&2
  exit 2
fi
ROUNDS=${ROUNDS:-3}
PER_ROUND=${PER_ROUND:-5}

WIN=$BUILD_DIR/win
UITOOL=$WIN/tests/ui/uitool.exe
BARE=$WIN/tests/ui/bare_window.exe
MEDIUM=$BUILD_DIR/bench-startup-medium
for f in "$UITOOL" "$BARE" "$WIN/launcher/autorun.exe"; do
  [ -f "$f" ] || { echo "bench-startup: $f is missing; build first" >&2; exit 2; }
done

rm -rf "$MEDIUM"
if [ -x "$ROOT/demo/make-medium.sh" ]; then
  "$ROOT/demo/make-medium.sh" "$MEDIUM" >/dev/null
else
  "$ROOT/tests/ui/make-minimal-medium.sh" "$MEDIUM"
fi
cp "$WIN/launcher/autorun.exe" "$MEDIUM/AutoRun.exe"

SAMPLES=$(mktemp -d)
trap 'rm -rf "$SAMPLES" "$MEDIUM"' EXIT

measure() {  # name, window class, program
  local out
  out=$(wine "$UITOOL" time-start --class "$2" --repeat "$PER_ROUND" --timeout 30000 -- \
    "$(winepath -w "$3")" 2>&1 </dev/null) || { echo "bench-startup: $1: $out" >&2; exit 1; }
  tr -d '\r' <<<"$out" | sed -n 's/^run [0-9]*: \([0-9.]*\) ms$/\1/p' >>"$SAMPLES/$1"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured start each: the first start of a program reads it from disk.
measure warm-up BareWindow "$BARE"
measure warm-up AutorunMainWindow "$MEDIUM/AutoRun.exe"
for _ in $(seq 1 "$ROUNDS"); do
  measure bare BareWindow "$BARE"
  measure launcher AutorunMainWindow "$MEDIUM/AutoRun.exe"
done

bare=$(median "$SAMPLES/bare")
launcher=$(median "$SAMPLES/launcher")
runs=$((ROUNDS * PER_ROUND))
printf 'startup: bare window  median %8.1f ms over %d runs\n' "$bare" "$runs"
printf 'startup: launcher     median %8.1f ms over %d runs\n' "$launcher" "$runs"
awk -v l="$launcher" -v b="$bare" 'BEGIN { printf "startup: launcher / bare window = %.2f\n", l / b }'
