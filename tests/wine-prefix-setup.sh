#!/usr/bin/env bash
# Runs once when ./build.sh makes the tests' Wine prefix (WINEPREFIX and
# BUILD_DIR are set).
set -euo pipefail

# Drive R: is a folder of the build, so UI tests can put a launcher in a drive root.
mkdir -p "$BUILD_DIR/ui-drive-r"
ln -sfn "$BUILD_DIR/ui-drive-r" "$WINEPREFIX/dosdevices/r:"

# Xvfb has no window manager: managed windows would make Wine wait two seconds
# for one each time a top-level window is hidden or destroyed. ./build.sh run
# turns this back on while the launcher runs on a real display.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
