#!/usr/bin/env bash
# Makes the README's pictures again: the launcher on the demo medium and the
# creator's four pages, its preview and its findings window, each taken under
# Wine in Xvfb by ./build.sh run and ./build.sh run creator, then copied here;
# and the launcher and the creator's lists page again at 150 % (144 dpi),
# beside them with "-150" in their names.
#
#   docs/make-screenshots.sh        (BUILD_DIR as for build.sh)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
export BUILD_DIR

# Without a display both runs take their pictures in Xvfb instead of
# showing the programs.
env -u DISPLAY WINE_DPI=96 "$ROOT/build.sh" run
env -u DISPLAY WINE_DPI=96 "$ROOT/build.sh" run creator
env -u DISPLAY WINE_DPI=144 "$ROOT/build.sh" run
env -u DISPLAY WINE_DPI=144 "$ROOT/build.sh" run creator

# Only the windows (and the launcher's task bar), not the empty desktop.
convert "$BUILD_DIR/launcher-screenshot.png" -trim +repage "$ROOT/docs/launcher.png"
for stop in page-0 page-1 preview page-2 page-3 findings; do
  convert "$BUILD_DIR/creator-$stop.png" -trim +repage "$ROOT/docs/creator-$stop.png"
done
convert "$BUILD_DIR/launcher-screenshot-144dpi.png" -trim +repage "$ROOT/docs/launcher-150.png"
convert "$BUILD_DIR/creator-page-2-144dpi.png" -trim +repage "$ROOT/docs/creator-page-2-150.png"
echo "docs/launcher.png, docs/creator-*.png and their -150 pictures made again"
