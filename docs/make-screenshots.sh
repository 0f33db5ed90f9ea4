#!/usr/bin/env bash
# Makes the README's pictures again: the launcher on the demo medium and the
# creator's four pages, its preview and its findings window, each taken under
# Wine in Xvfb by ./build.sh run and ./build.sh run creator, then copied here.
#
#   docs/make-screenshots.sh        (BUILD_DIR as for build.sh)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
export BUILD_DIR

# Without a display both runs take their pictures in Xvfb instead of
# showing the programs.
env -u DISPLAY "$ROOT/build.sh" run
env -u DISPLAY "$ROOT/build.sh" run creator

# Only the windows (and the launcher's task bar), not the empty desktop.
convert "$BUILD_DIR/launcher-screenshot.png" -trim +repage "$ROOT/docs/launcher.png"
for stop in page-0 page-1 preview page-2 page-3 findings; do
  convert "$BUILD_DIR/creator-$stop.png" -trim +repage "$ROOT/docs/creator-$stop.png"
done
echo "docs/launcher.png and docs/creator-*.png made again"
