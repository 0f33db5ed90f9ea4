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

# Nearly all of a box's time is round trips to the Wine server. On a virtual
# machine a round trip between two CPUs can cost twenty times one within a
# CPU, and which of the two a run gets is chance. So the program and its
# prefix's server (found by its working folder, named after the prefix) share
# one CPU while it runs; the server's CPUs are given back afterwards.
cpu=${BENCH_CPU:-0}
server_tag="server-$(printf '%x' "$(stat -c %d "$WINEPREFIX")")-$(printf '%x' "$(stat -c %i "$WINEPREFIX")")"
server=
for pid in $(pgrep -x 'wineserver|wineserver32|wineserver64' || true); do
  case "$(readlink "/proc/$pid/cwd" 2>/dev/null)" in */"$server_tag") server=$pid ;; esac
done
pin=()
if [ -n "$server" ] && command -v taskset >/dev/null; then
  old_mask=$(taskset -p "$server" | awk '{print $NF}')
  trap 'taskset -p "$old_mask" "$server" >/dev/null 2>&1 || true' EXIT
  taskset -p -c "$cpu" "$server" >/dev/null
  pin=(taskset -c "$cpu")
  echo "(the program and the Wine server on CPU $cpu)"
else
  echo "(Wine server not found: the run is not pinned to one CPU and may vary widely)"
fi
# Output through a file: Wine's helpers would hold a pipe open.
(cd "$(dirname "$exe")" && timeout 600 "${pin[@]}" wine "$exe" >"$out" 2>&1 </dev/null)
cat "$out"
