#!/usr/bin/env bash
# One entry point for building, testing, benchmarking and trying the programs.
#
#   ./build.sh test    install what is missing, build everything, run every test
#   ./build.sh run     build, lay out the demo medium and start the launcher on it
#   ./build.sh run creator
#                      build and start the creator on a scratch root directory
#   ./build.sh bench   build and run the benchmarks
#   ./build.sh build   install what is missing and build, nothing else
#   ./build.sh check R build (not the fuzz targets) and run the tests matching R
#   ./build.sh dist    build, then zip the kit a Windows author downloads into
#                      build/dist/ (see dist/make-kit.sh)
#
# BUILD_DIR (default ./build) holds the three builds (native, win, fuzz), the
# Wine prefixes of the tests and everything the runs leave.
#
# The tests run under Wine at 96 dpi (100 %), and those that look at windows
# (ctest label "display-scale") again in a second prefix at 144 dpi (150 %).
# WINE_DPI=144 ./build.sh run [creator] shows the programs at that scale.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")" && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
mkdir -p "$BUILD_DIR"
BUILD_DIR=$(cd "$BUILD_DIR" && pwd)
JOBS=${JOBS:-$(nproc)}
FUZZ_SECONDS=${FUZZ_SECONDS:-20}

say() { printf '== %s\n' "$*" >&2; }

# ---------------------------------------------------------------- set-up ----

PACKAGES=(
  cmake make g++ clang libclang-rt-14-dev googletest
  g++-mingw-w64-i686-win32 binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine xvfb imagemagick ccache python3
)
BENCH_PACKAGES=(libpugixml-dev libtinyxml2-dev valgrind)

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
      printf '%s\n' "$p"
  done
}

install_packages() {
  local missing
  missing=$(missing_packages "$@")
  [ -z "$missing" ] && return 0
  say "installing: $(echo $missing)"
  if [ "$(id -u)" != 0 ]; then
    echo "These packages are missing and installing them needs root: $(echo $missing)" >&2
    exit 2
  fi
  if echo "$missing" | grep -q ':i386' && ! dpkg --print-foreign-architectures | grep -qx i386; then
    dpkg --add-architecture i386
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  # shellcheck disable=SC2086
  apt-get install -y -q --no-install-recommends $missing
}

# ----------------------------------------------------------------- build ----

configure_and_build() {  # name, extra cmake arguments...
  local name=$1; shift
  local dir=$BUILD_DIR/$name
  if [ ! -f "$dir/CMakeCache.txt" ]; then
    local launcher=()
    # Several build folders of one tree (each developer's, CI's) share what
    # they compiled alike.
    if command -v ccache >/dev/null; then
      launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" \
      >"$BUILD_DIR/$name-configure.log" ||
      { cat "$BUILD_DIR/$name-configure.log" >&2; exit 1; }
  fi
  say "building $name"
  cmake --build "$dir" --parallel "$JOBS"
}

build_native() { configure_and_build native; }
# CMake finds a folder's compiler once, when it first configures it, and keeps
# it when the toolchain file names another: such a folder is made afresh.
build_win() {
  local toolchain=$ROOT/cmake/mingw-i686.cmake dir=$BUILD_DIR/win wanted found
  wanted=$(sed -n 's/^set(CMAKE_CXX_COMPILER \(.*\))$/\1/p' "$toolchain")
  found=$(cat "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null |
    sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' | head -n1 || true)
  if [ -n "$found" ] && [ "$(basename "$found")" != "$wanted" ]; then
    say "configuring win afresh: it was configured with $(basename "$found"), not $wanted"
    rm -rf "$dir"
  fi
  configure_and_build win -DCMAKE_TOOLCHAIN_FILE="$toolchain"
}
build_fuzz() {
  configure_and_build fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DAUTORUN_FUZZ=ON \
    -DAUTORUN_FUZZ_SECONDS="$FUZZ_SECONDS"
}
build_all() { build_native; build_win; build_fuzz; }

# ------------------------------------------------------------ Wine + X ----
# The tests get an Xvfb display and a Wine prefix of their own, one for each
# display scale. The prefixes are made once per build folder; the display and
# the Wine server live only as long as this script, and the trap ends them
# however the script ends.

WINE_ENV_SETUP="$ROOT/tests/wine-prefix-setup.sh"
XVFB_PID=

export WINEDEBUG=-all
export WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

stop_wine_and_x() {
  if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}

start_xvfb() {  # [screen size, XVFB_SCREEN or 1280x1024 by default]
  local fifo=$BUILD_DIR/xvfb-display
  rm -f "$fifo"
  Xvfb -displayfd 3 -screen 0 "${1:-${XVFB_SCREEN:-1280x1024}}x24" -nolisten tcp 3>"$fifo" >"$BUILD_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  local i
  for i in $(seq 1 100); do
    [ -s "$fifo" ] && break
    sleep 0.1
  done
  [ -s "$fifo" ] || { echo "Xvfb did not start (see $BUILD_DIR/xvfb.log)" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$fifo")"
}

# Bump when the way the prefix is made changes; the setup script counts too.
PREFIX_VERSION=1
prefix_stamp() {  # dpi
  { echo "$PREFIX_VERSION $1"; if [ -f "$WINE_ENV_SETUP" ]; then cat "$WINE_ENV_SETUP"; fi; } | sha256sum | cut -c1-16
}

# The tests' prefix at 96 dpi, or the one at another dpi.
start_wine() {  # [dpi, 96 by default]
  local dpi=${1:-96}
  export WINEPREFIX=$BUILD_DIR/wineprefix
  [ "$dpi" = 96 ] || WINEPREFIX=$BUILD_DIR/wineprefix-$dpi
  local stamp log=$BUILD_DIR/wineboot-$dpi.log
  stamp=$(prefix_stamp "$dpi")
  if [ ! -f "$WINEPREFIX/.autorun-stamp" ] || [ "$(cat "$WINEPREFIX/.autorun-stamp")" != "$stamp" ]; then
    say "creating the Wine prefix at $dpi dpi (once per build folder)"
    rm -rf "$WINEPREFIX"
    wineboot -i >"$log" 2>&1
    wineserver -w
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >>"$log" 2>&1
    if [ -x "$WINE_ENV_SETUP" ]; then
      BUILD_DIR=$BUILD_DIR WINE_DPI=$dpi "$WINE_ENV_SETUP" >>"$log" 2>&1
    fi
    wineserver -w
    echo "$stamp" >"$WINEPREFIX/.autorun-stamp"
  fi
  # Start the server and Wine's helper processes now, with their output sent
  # elsewhere: started from inside ctest they would inherit its pipes, and
  # ctest would wait for them to close.
  wineserver -p >/dev/null 2>&1
  wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

with_wine() {  # [dpi, 96 by default] [screen size]
  trap stop_wine_and_x EXIT
  trap 'exit 130' INT TERM
  start_xvfb "${2:-}"
  start_wine "${1:-96}"
}

# From the prefix in use to the one at `dpi`, on the same display.
switch_wine() {  # dpi
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  start_wine "$1"
}

# The Windows tests that look at windows, again at 144 dpi (150 %), where
# each window must show its 96-dpi layout grown whole by half. They try 200 %
# on a screen large enough for it with
#   XVFB_SCREEN=2560x2048 SCALE_DPI=192 ./build.sh check REGEX
SCALE_DPI=${SCALE_DPI:-144}
SCALE_LABEL=display-scale

# ------------------------------------------------------------- commands ----

run_ctest() {  # build name, ctest arguments...
  local build=$1
  shift
  say "testing $build"
  (cd "$BUILD_DIR/$build" && ctest --output-on-failure --timeout 300 -j "$JOBS" "$@")
}

# The display-scale tests (whose names match `regex`, when given) at 144 dpi.
run_scale_tests() {  # [regex]
  local select=(-L "$SCALE_LABEL") listed
  [ -n "${1:-}" ] && select+=(-R "$1")
  listed=$(cd "$BUILD_DIR/win" && ctest -N "${select[@]}")
  grep -q '^  Test' <<<"$listed" || return 0
  switch_wine "$SCALE_DPI"
  say "testing win at $SCALE_DPI dpi${1:+: $1}"
  (cd "$BUILD_DIR/win" && ctest --output-on-failure --timeout 600 -j "$JOBS" "${select[@]}")
}

cmd_test() {
  install_packages "${PACKAGES[@]}"
  build_all
  local failed=0
  run_ctest native || failed=1
  run_ctest fuzz || failed=1
  with_wine
  run_ctest win -LE "$SCALE_LABEL" || failed=1
  run_scale_tests || failed=1
  if [ "$failed" != 0 ]; then
    say "some tests failed"
    exit 1
  fi
  say "all tests passed"
}

# Only the tests whose names match a ctest regular expression, native and
# under Wine, without the fuzz build: the quick loop while working on a part.
cmd_check() {  # regex
  local regex=${1:?usage: $0 check REGEX}
  install_packages "${PACKAGES[@]}"
  build_native
  build_win
  local failed=0
  say "testing native: $regex"
  (cd "$BUILD_DIR/native" && ctest --output-on-failure --timeout 300 -j "$JOBS" -R "$regex") || failed=1
  with_wine
  say "testing win: $regex"
  (cd "$BUILD_DIR/win" && ctest --output-on-failure --timeout 300 -j "$JOBS" -R "$regex" \
    -LE "$SCALE_LABEL") || failed=1
  run_scale_tests "$regex" || failed=1
  [ "$failed" = 0 ] || { say "some tests failed"; exit 1; }
}

cmd_build() {
  install_packages "${PACKAGES[@]}"
  build_all
}

# CMake looks for a library again only when it configures again, and a native
# build configured before the benchmarks' libraries were installed (by
# ./build.sh test, which does not install them) has them noted as not found.
configure_again_if_libraries_appeared() {
  local cache=$BUILD_DIR/native/CMakeCache.txt
  [ -f "$cache" ] || return 0
  if grep -qE '^(pugixml|tinyxml2)_DIR:PATH=.*-NOTFOUND$' "$cache"; then
    say "configuring native again: pugixml or tinyxml2 was missing when it was configured"
    cmake "$BUILD_DIR/native" >"$BUILD_DIR/native-configure.log" ||
      { cat "$BUILD_DIR/native-configure.log" >&2; exit 1; }
  fi
}

cmd_bench() {
  install_packages "${PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
  configure_again_if_libraries_appeared
  build_native
  build_win
  with_wine
  BUILD_DIR=$BUILD_DIR "$ROOT/bench/run.sh"
}

# The runs' display scale (WINE_DPI, 96 by default): the desktop, the screen
# and the screenshots grow with it; screenshots at another scale are named for
# it ("-144dpi").
RUN_DPI=${WINE_DPI:-96}
case "$RUN_DPI" in
  '' | *[!0-9]*) echo "WINE_DPI must be a number of dots per inch" >&2; exit 2 ;;
esac
scaled_size() { echo "$(($1 * RUN_DPI / 96))x$(($2 * RUN_DPI / 96))"; }
RUN_SCREEN=$(scaled_size 1280 1024)
RUN_SUFFIX=
[ "$RUN_DPI" = 96 ] || RUN_SUFFIX=-${RUN_DPI}dpi

DEMO_DIR=$BUILD_DIR/demo-medium
SCREENSHOT=$BUILD_DIR/launcher-screenshot$RUN_SUFFIX.png
LAUNCHER_CLASS=AutorunMainWindow
RUN_DESKTOP=autorun-run,$(scaled_size 1024 768)

display_reachable() { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }

wait_for_file() {  # path, seconds
  local i
  for i in $(seq 1 $(($2 * 10))); do
    [ -f "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# uitool inside the run's Wine desktop, where it sees the launcher's windows.
# It has no console there, so it reports through a file; prints the report and
# fails when uitool did.
uitool_in_desktop() {  # uitool arguments...
  local report=$BUILD_DIR/run-uitool.txt
  rm -f "$report"
  wine explorer /desktop="$RUN_DESKTOP" "$(winepath -w "$BUILD_DIR/win/tests/ui/uitool.exe")" \
    "$@" --out "$(winepath -w "$report")" >/dev/null 2>&1
  wait_for_file "$report" 60 || { echo "uitool did not report within 60 s" >&2; return 1; }
  cat "$report" >&2
  [ "$(tail -n1 "$report" | tr -d '\r')" = "exit 0" ]
}

set_managed_windows() {  # Y or N: whether the window manager handles Wine's windows
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d "$1" /f >/dev/null 2>&1
}

# With the user's display: the launcher on it, until the user closes it. The
# tests' prefix leaves windows unmanaged (Xvfb has no window manager); here
# the user's window manager frames them, and the prefix is set back after.
run_on_display() {
  trap 'set_managed_windows N; stop_wine_and_x' EXIT
  trap 'exit 130' INT TERM
  start_wine "$RUN_DPI"
  set_managed_windows Y
  say "starting the launcher on $DISPLAY; close its window or choose Salir in its tray menu to end it"
  (cd "$DEMO_DIR" && wine AutoRun.exe)
}

# Without one: the launcher in a Wine desktop (frame, taskbar, tray) in Xvfb,
# a screenshot, then closed as the close box closes it.
run_in_xvfb() {
  with_wine "$RUN_DPI" "$RUN_SCREEN"
  say "no display: the launcher runs in a Wine desktop in Xvfb ($DISPLAY)"
  (cd "$DEMO_DIR" && exec wine explorer /desktop="$RUN_DESKTOP" AutoRun.exe) \
    >"$BUILD_DIR/run-launcher.log" 2>&1 &
  local launcher=$!
  if ! uitool_in_desktop wait-window --class "$LAUNCHER_CLASS" --timeout 30000; then
    echo "the launcher's window did not appear (see $BUILD_DIR/run-launcher.log)" >&2
    exit 1
  fi
  sleep 1  # let it paint
  import -window root -crop "${RUN_DESKTOP#*,}+0+0" +repage "$SCREENSHOT"
  say "screenshot of the launcher: $SCREENSHOT"
  uitool_in_desktop close --class "$LAUNCHER_CLASS" --timeout 30000 ||
    { echo "the launcher did not close" >&2; exit 1; }
  local i
  for i in $(seq 1 100); do
    kill -0 "$launcher" 2>/dev/null || break
    sleep 0.1
  done
  say "the launcher closed"
}

# ---------------------------------------------------------- the creator ----

CREATOR_ROOT=$BUILD_DIR/creator-root
CREATOR_DESKTOP=fablino-run,$(scaled_size 1024 768)
CREATOR_STOPS=(page-0 page-1 preview page-2 page-3 findings)

# With the user's display: the creator on it, until the user closes it.
run_creator_on_display() {
  trap 'set_managed_windows N; stop_wine_and_x' EXIT
  trap 'exit 130' INT TERM
  start_wine "$RUN_DPI"
  set_managed_windows Y
  say "starting the creator on $DISPLAY; close its window or press Salir to end it"
  (cd "$CREATOR_ROOT" && wine Fablino.exe)
}

# Without one: the creator in a Wine desktop in Xvfb, walked through its four
# pages and its preview by creator-tour.exe, which stops at each for a
# screenshot and closes the creator at the end.
run_creator_in_xvfb() {
  with_wine "$RUN_DPI" "$RUN_SCREEN"
  say "no display: the creator runs in a Wine desktop in Xvfb ($DISPLAY)"
  local stops=$BUILD_DIR/creator-tour
  rm -rf "$stops"
  mkdir -p "$stops"
  local stop
  for stop in "${CREATOR_STOPS[@]}"; do rm -f "$BUILD_DIR/creator-$stop$RUN_SUFFIX.png"; done
  (cd "$CREATOR_ROOT" && exec wine explorer /desktop="$CREATOR_DESKTOP" Fablino.exe) \
    >"$BUILD_DIR/run-creator.log" 2>&1 &
  wine explorer /desktop="$CREATOR_DESKTOP" "$(winepath -w "$BUILD_DIR/win/tests/ui/creator-tour.exe")" \
    "$(winepath -w "$stops")" >/dev/null 2>&1 &
  local i
  for stop in "${CREATOR_STOPS[@]}"; do
    for i in $(seq 1 900); do
      [ -f "$stops/$stop.ready" ] || [ -f "$stops/$stop.skipped" ] && break
      [ -f "$stops/tour.txt" ] && grep -q '^exit ' "$stops/tour.txt" && break
      sleep 0.1
    done
    if [ -f "$stops/$stop.skipped" ]; then
      say "no screenshot of $stop: the creator could not show it"
      continue
    fi
    if [ ! -f "$stops/$stop.ready" ]; then
      cat "$stops/tour.txt" >&2 2>/dev/null || true
      echo "the creator did not reach $stop (see $BUILD_DIR/run-creator.log)" >&2
      exit 1
    fi
    import -window root -crop "${CREATOR_DESKTOP#*,}+0+0" +repage \
      "$BUILD_DIR/creator-$stop$RUN_SUFFIX.png"
    touch "$stops/$stop.done"
    say "screenshot of the creator's $stop: $BUILD_DIR/creator-$stop$RUN_SUFFIX.png"
  done
  for i in $(seq 1 300); do
    grep -q '^exit ' "$stops/tour.txt" 2>/dev/null && break
    sleep 0.1
  done
  cat "$stops/tour.txt" >&2 2>/dev/null || true
  grep -q '^exit 0' "$stops/tour.txt" 2>/dev/null || { echo "the creator did not close" >&2; exit 1; }
  say "the creator closed"
}

cmd_run_creator() {
  install_packages "${PACKAGES[@]}" x11-utils
  build_native
  build_win
  say "the creator's root directory: $CREATOR_ROOT (made afresh)"
  rm -rf "$CREATOR_ROOT"
  mkdir -p "$CREATOR_ROOT"
  cp "$BUILD_DIR/win/creator/Fablino.exe" "$CREATOR_ROOT/Fablino.exe"
  # The launcher beside it, as on a medium: it shows what the creator saves.
  cp "$BUILD_DIR/win/launcher/autorun.exe" "$CREATOR_ROOT/AutoRun.exe"
  if display_reachable; then
    run_creator_on_display
  else
    run_creator_in_xvfb
  fi
}

cmd_run() {
  case "${1:-}" in
    "") ;;
    creator) cmd_run_creator; return ;;
    *) echo "usage: $0 run [creator]" >&2; exit 2 ;;
  esac
  install_packages "${PACKAGES[@]}" x11-utils
  build_native
  build_win
  say "laying out the demo medium in $DEMO_DIR"
  rm -rf "$DEMO_DIR"
  "$ROOT/demo/make-medium.sh" "$DEMO_DIR"
  # What the launcher will show, as an author checks a medium before burning it.
  "$BUILD_DIR/native/tools/autorun-check" "$DEMO_DIR" >"$BUILD_DIR/demo-check.txt" ||
    { cat "$BUILD_DIR/demo-check.txt"; echo "the demo medium has problems" >&2; exit 1; }
  say "autorun-check finds the demo medium sound: $BUILD_DIR/demo-check.txt"
  cp "$BUILD_DIR/win/launcher/autorun.exe" "$DEMO_DIR/AutoRun.exe"
  if display_reachable; then
    run_on_display
  else
    run_in_xvfb
  fi
}

# ------------------------------------------------------------- the kit ----

# The moment the kit stands for: SOURCE_DATE_EPOCH when given, else the time
# of the commit it is made from, so that every run from one commit gives the
# same zip.
kit_moment() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
  elif git -C "$ROOT" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    git -C "$ROOT" log -1 --format=%ct HEAD
  else
    echo "not a git checkout: set SOURCE_DATE_EPOCH to the moment the kit stands for" >&2
    exit 2
  fi
}

cmd_dist() {
  install_packages "${PACKAGES[@]}"
  build_all
  local moment zip
  moment=$(kit_moment)
  if [ -n "$(git -C "$ROOT" status --porcelain 2>/dev/null)" ]; then
    say "the tree has changes that are not committed: the kit is not that of the commit"
  fi
  say "making the kit"
  zip=$(SOURCE_DATE_EPOCH=$moment "$ROOT/dist/make-kit.sh" "$BUILD_DIR/win" "$BUILD_DIR/native" \
    "$BUILD_DIR/dist")
  say "the kit: $zip"
  (cd "$(dirname "$zip")" && sha256sum "$(basename "$zip")")
}

case "${1:-}" in
  test) cmd_test ;;
  run) shift; cmd_run "$@" ;;
  bench) cmd_bench ;;
  build) cmd_build ;;
  check) shift; cmd_check "$@" ;;
  dist) cmd_dist ;;
  *)
    echo "usage: $0 test|run [creator]|bench|build|check REGEX|dist" >&2
    exit 2
    ;;
esac
