#!/usr/bin/env bash
# Runs once when ./build.sh makes the tests' Wine prefix (WINEPREFIX and
# BUILD_DIR are set): drive R: is a folder of the build, so UI tests can put a
# launcher in a drive root.
set -euo pipefail
mkdir -p "$BUILD_DIR/ui-drive-r"
ln -sfn "$BUILD_DIR/ui-drive-r" "$WINEPREFIX/dosdevices/r:"
