#!/usr/bin/env bash
# What the programs' start costs: the time from process start until the
# launcher's window is shown with the first tab's boxes, and until it first
# waits for input with nothing left to do (painted, and whatever it leaves for
# after the showing done). On the demo medium and on a document of 20
# categories of 40 items; the creator until its wizard is shown, and until it
# shows that document's first page filled (Fablino.exe PATH). Against a
# bare Win32 program that only opens one window, all measured in this run
# under the same Wine, alternating in rounds; the medians and their ratios are
# printed, with the peak working set of each, and the size of each program
# beside its budget (they are read from CDs: every 100 KB costs about 30 ms).
# Two more baselines, the bare program with the launcher's manifest and DLLs,
# and that with as many plain child windows as the launcher shows on the demo
# medium, split the launcher's start into what loading those DLLs costs (the
# system's share: common controls 6, GDI+, OLE), what making that many windows
# costs on this system, and the rest. A last one also does what the system
# makes every launcher start cost beyond its windows (the themed page behind
# the items, the drive's name and icons from the shell, the tray icon), which
# splits the time until idle into the system's share and the launcher's own.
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
BARE_DLLS=$WIN/tests/ui/bare_window_dlls.exe
BARE_CHILDREN=$WIN/tests/ui/bare_window_children.exe
BARE_SYSTEM=$WIN/tests/ui/bare_window_system.exe
MEDIUM=$BUILD_DIR/bench-startup-medium
BIG=$BUILD_DIR/bench-startup-big
LAUNCHER=$WIN/launcher/autorun.exe
# The creator is measured once the tree has one: then its program must exist.
FABLINO=
if [ -f "$ROOT/creator/win/main.cpp" ]; then FABLINO=$WIN/creator/Fablino.exe; fi
CREATOR=$BUILD_DIR/bench-startup-creator
SIZE_BUDGET_KB=400
for f in "$UITOOL" "$BARE" "$BARE_DLLS" "$BARE_CHILDREN" "$BARE_SYSTEM" "$LAUNCHER" $FABLINO; do
  [ -f "$f" ] || { echo "bench-startup: $f is missing; build first" >&2; exit 2; }
done
# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
# shellcheck source=big-medium.sh
source "$(dirname "$0")/big-medium.sh"

rm -rf "$MEDIUM"
"$ROOT/demo/make-medium.sh" "$MEDIUM" >/dev/null
cp "$LAUNCHER" "$MEDIUM/AutoRun.exe"

# 20 categories of 40 items, written as the creator writes them.
rm -rf "$BIG"
mkdir -p "$BIG"
cp "$LAUNCHER" "$BIG/AutoRun.exe"
write_big_document "$BIG/AutoRun.xml"

# The creator in a folder of its own on a hard disk, which it takes as the
# root directory without asking.
rm -rf "$CREATOR"
if [ -n "$FABLINO" ]; then
  mkdir -p "$CREATOR"
  cp "$FABLINO" "$CREATOR/Fablino.exe"
fi

SAMPLES=$(mktemp -d)
# shellcheck source=pin-cpu.sh
source "$(dirname "$0")/pin-cpu.sh"
trap 'rm -rf "$SAMPLES" "$MEDIUM" "$BIG" "$CREATOR"; pin_release' EXIT

# name, window class, program[, folder to open, text its first field shows then]
measure() {
  local out filled=() opened=()
  if [ -n "${4:-}" ]; then
    filled=(--field-text "$5")
    opened=("$(winepath -w "$4")")
  fi
  out=$("${pin[@]}" wine "$UITOOL" time-start --class "$2" "${filled[@]}" --repeat "$PER_ROUND" \
    --timeout 30000 -- "$(winepath -w "$3")" "${opened[@]}" 2>&1 </dev/null) ||
    { echo "bench-startup: $1: $out" >&2; exit 1; }
  out=$(tr -d '\r' <<<"$out")
  sed -n 's/^run [0-9]*: \([0-9.]*\) ms.*$/\1/p' <<<"$out" >>"$SAMPLES/$1"
  sed -n 's/^run [0-9]*: .*, filled \([0-9.]*\) ms.*$/\1/p' <<<"$out" >>"$SAMPLES/$1.filled"
  sed -n 's/^run [0-9]*: .*, idle \([0-9.]*\) ms.*$/\1/p' <<<"$out" >>"$SAMPLES/$1.idle"
  sed -n 's/^run [0-9]*: .*peak working set \([0-9]*\) KB$/\1/p' <<<"$out" >>"$SAMPLES/$1.memory"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One unmeasured start each: the first start of a program reads it from disk.
measure warm-up BareWindow "$BARE"
measure warm-up BareWindow "$BARE_DLLS"
measure warm-up BareWindow "$BARE_CHILDREN"
measure warm-up BareWindow "$BARE_SYSTEM"
measure warm-up AutorunMainWindow "$MEDIUM/AutoRun.exe"
if [ -n "$FABLINO" ]; then measure warm-up FablinoWizard "$CREATOR/Fablino.exe"; fi
for _ in $(seq 1 "$ROUNDS"); do
  measure bare BareWindow "$BARE"
  measure bare-dlls BareWindow "$BARE_DLLS"
  measure bare-children BareWindow "$BARE_CHILDREN"
  measure bare-system BareWindow "$BARE_SYSTEM"
  measure demo AutorunMainWindow "$MEDIUM/AutoRun.exe"
  measure big AutorunMainWindow "$BIG/AutoRun.exe"
  if [ -n "$FABLINO" ]; then
    measure creator FablinoWizard "$CREATOR/Fablino.exe"
    measure creator-big FablinoWizard "$CREATOR/Fablino.exe" "$BIG" "$BIG_DOCUMENT_TITLE"
  fi
done

runs=$((ROUNDS * PER_ROUND))
bare=$(median "$SAMPLES/bare")
bare_idle=$(median "$SAMPLES/bare.idle")
report() {  # name, label
  local ms idle kb
  ms=$(median "$SAMPLES/$1")
  idle=$(median "$SAMPLES/$1.idle")
  kb=$(median "$SAMPLES/$1.memory")
  awk -v l="$2" -v ms="$ms" -v b="$bare" -v idle="$idle" -v bi="$bare_idle" -v kb="$kb" -v n="$runs" 'BEGIN {
    printf "startup: %-34s shown %6.1f ms (%.2f x bare), idle %6.1f ms (%.2f x bare); medians of %d runs; peak working set %6d KB\n",
           l, ms, ms / b, idle, idle / bi, n, kb }'
}
report bare "bare window"
report bare-dlls "bare window, launcher's DLLs"
report bare-children "the same with 32 child windows"
report bare-system "and the system's share of the work"
report demo "launcher, demo medium"
report big "launcher, 20 categories x 40 items"
if [ -n "$FABLINO" ]; then
  report creator "creator, until the wizard is shown"
  report creator-big "creator opening 20 x 40 items"
  awk -v l="creator opening 20 x 40 items" -v ms="$(median "$SAMPLES/creator-big.filled")" \
    -v e="$(median "$SAMPLES/creator")" 'BEGIN {
    printf "startup: %-34s first page filled %6.1f ms (%.2f x the empty start shown)\n", l, ms, ms / e }'
fi

# Medians of A over B, each one of shown, idle or filled.
ratio() { awk -v a="$(median "$SAMPLES/$1")" -v b="$(median "$SAMPLES/${2:-bare}")" 'BEGIN { print a / b }'; }
# The launcher's start beyond the bare window, split in milliseconds.
share() {  # name, label
  awk -v l="$2" -v t="$(median "$SAMPLES/$1")" -v b="$bare" -v d="$(median "$SAMPLES/bare-dlls")" \
    -v w="$(median "$SAMPLES/bare-children")" 'BEGIN {
    printf "startup: %-34s %6.1f ms beyond the bare window: %5.1f ms loading its DLLs, %5.1f ms making 32 windows, %5.1f ms the rest\n",
           l, t - b, d - b, w - d, t - w }'
}
share demo "launcher, demo medium"
share big "launcher, 20 categories x 40 items"
# Until idle, beyond the bare window with the launcher's DLLs and windows.
idle_share() {  # name, label
  awk -v l="$2" -v t="$(median "$SAMPLES/$1.idle")" -v w="$(median "$SAMPLES/bare-children.idle")" \
    -v s="$(median "$SAMPLES/bare-system.idle")" 'BEGIN {
    printf "startup: %-34s idle %6.1f ms beyond the bare window with both: %5.1f ms the system'"'"'s share, %5.1f ms the launcher'"'"'s own\n",
           l, t - w, s - w, t - s }'
}
idle_share demo "launcher, demo medium"
idle_share big "launcher, 20 categories x 40 items"
summarise "start-up, launcher on the demo medium: shown / bare" "$(ratio demo)" '<=' 1.4
summarise "start-up, launcher on 20 x 40 items: shown / bare" "$(ratio big)" '<=' 1.4
summarise "start-up, the launcher's DLLs: bare with them / bare" "$(ratio bare-dlls)"
summarise "start-up, and 32 windows: bare with both / bare" "$(ratio bare-children)"
summarise "start-up, demo medium: shown / bare with both" "$(ratio demo bare-children)" '<=' 1.25
summarise "start-up, 20 x 40 items: shown / bare with both" "$(ratio big bare-children)" '<=' 1.25
summarise "start-up, demo medium: idle / bare with both" "$(ratio demo.idle bare-children.idle)" '<=' 2
summarise "start-up, 20 x 40 items: idle / bare with both" "$(ratio big.idle bare-children.idle)" '<=' 2
summarise "start-up, the system's share: idle / bare with both" \
  "$(ratio bare-system.idle bare-children.idle)"
if [ -n "$FABLINO" ]; then
  summarise "start-up, creator until the wizard: shown / bare" "$(ratio creator)" '<=' 2
  summarise "start-up, creator on 20 x 40: filled / empty start" \
    "$(ratio creator-big.filled creator)" '<=' 1.5
fi

size_kb() { awk -v b="$(stat -c %s "$1")" 'BEGIN { printf "%.1f", b / 1024 }'; }
printf 'startup: executable size: launcher %s KB (budget %d KB)' "$(size_kb "$LAUNCHER")" "$SIZE_BUDGET_KB"
if [ -n "$FABLINO" ]; then
  printf ', creator %s KB (budget %d KB)' "$(size_kb "$FABLINO")" "$SIZE_BUDGET_KB"
fi
printf ', bare window %s KB\n' "$(size_kb "$BARE")"
summarise "size, launcher: KB / budget of $SIZE_BUDGET_KB KB" \
  "$(awk -v k="$(size_kb "$LAUNCHER")" -v b="$SIZE_BUDGET_KB" 'BEGIN { print k / b }')" '<=' 1
if [ -n "$FABLINO" ]; then
  summarise "size, creator: KB / budget of $SIZE_BUDGET_KB KB" \
    "$(awk -v k="$(size_kb "$FABLINO")" -v b="$SIZE_BUDGET_KB" 'BEGIN { print k / b }')" '<=' 1
fi
