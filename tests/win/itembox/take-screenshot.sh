#!/usr/bin/env bash
# Saves a screenshot of a few themed item boxes of both kinds into the build
# folder ($BUILD_DIR/itembox-gallery.png). Needs the Windows build and Wine
# ready (WINEPREFIX, DISPLAY), as ./build.sh bench provides.
set -euo pipefail
: "${BUILD_DIR:?BUILD_DIR must name the build folder}"
: "${WINEPREFIX:?WINEPREFIX must be set}"
: "${DISPLAY:?DISPLAY must be set}"
dir=$BUILD_DIR/win/tests/win/itembox
out=$BUILD_DIR/itembox-gallery.png
(cd "$dir" && timeout 120 wine itembox_gallery.exe "$(winepath -w "$out")" </dev/null >/dev/null 2>&1)
echo "$out"
