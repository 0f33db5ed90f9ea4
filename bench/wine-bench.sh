# Sourced by the benchmarks that run one program of the Windows build under
# Wine. Sourcing it checks that ./build.sh bench made Wine ready (BUILD_DIR,
# WINEPREFIX, DISPLAY) and pins the programs to one CPU with their prefix's
# Wine server (pin-cpu.sh).
#
#   run_wine_bench NAME EXE OUT [ARGUMENT...]
#       runs EXE with the arguments from its own folder, at most 600 s, its
#       output into the file OUT (Wine's helpers would hold a pipe open), and
#       prints that output; ends the script, naming NAME, when EXE is missing
#       or fails.
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"
: "${WINEPREFIX:?WINEPREFIX must be set (run through ./build.sh bench)}"
: "${DISPLAY:?DISPLAY must be set (run through ./build.sh bench)}"
# shellcheck source=pin-cpu.sh
source "$(dirname "${BASH_SOURCE[0]}")/pin-cpu.sh"

run_wine_bench() {
  local name=$1 exe=$2 out=$3
  shift 3
  if [ ! -f "$exe" ]; then
    echo "$name: $exe is missing; build the Windows tree first" >&2
    exit 1
  fi
  (cd "$(dirname "$exe")" && timeout 600 "${pin[@]}" wine "$exe" "$@" >"$out" 2>&1 </dev/null) ||
    { cat "$out"; echo "$name: $exe failed or took over 600 s" >&2; exit 1; }
  grep -v 'Read access denied' "$out" || true
}
