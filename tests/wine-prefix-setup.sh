#!/usr/bin/env bash
# Runs once when ./build.sh makes one of the tests' Wine prefixes (WINEPREFIX,
# BUILD_DIR and WINE_DPI, its display scale, are set).
set -euo pipefail

# Drive R: is a folder of the build, so UI tests can put a launcher in a drive root.
mkdir -p "$BUILD_DIR/ui-drive-r"
ln -sfn "$BUILD_DIR/ui-drive-r" "$WINEPREFIX/dosdevices/r:"

# Drive S: is a CD-ROM drive over the folder "cdrom" of drive R:, so UI tests
# can start the creator from a CD after putting it there through R:.
mkdir -p "$BUILD_DIR/ui-drive-r/cdrom"
ln -sfn "$BUILD_DIR/ui-drive-r/cdrom" "$WINEPREFIX/dosdevices/s:"
wine reg add 'HKLM\Software\Wine\Drives' /v s: /t REG_SZ /d cdrom /f

# Wine here reads fonts only from the prefix's Fonts folder and fontconfig's,
# not from where the fonts-wine package puts its own. Without them Tahoma is
# drawn as DejaVu Sans (wider: text wraps and measures unlike Windows) and the
# title bar's buttons come out as the letters "0 1 r" (their Marlett glyphs are
# missing). So they go where Wine looks.
fonts=$WINEPREFIX/drive_c/windows/Fonts
mkdir -p "$fonts"
dpkg -L fonts-wine | grep -i '\.ttf$' | while read -r font; do
  cp "$font" "$fonts/"
done
for needed in marlett.ttf tahoma.ttf tahomabd.ttf; do
  [ -f "$fonts/$needed" ] || { echo "fonts-wine has no $needed" >&2; exit 1; }
done

# A prefix for another display scale: Wine reads the dpi from both keys when
# its server starts, and the programs and the fonts follow it.
dpi=${WINE_DPI:-96}
if [ "$dpi" != 96 ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f
  wine reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
    /v LogPixels /t REG_DWORD /d "$dpi" /f
fi

# Xvfb has no window manager: managed windows would make Wine wait two seconds
# for one each time a top-level window is hidden or destroyed. ./build.sh run
# turns this back on while the launcher runs on a real display.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f
