#!/usr/bin/env bash
# Links Wine's drive T: to a folder labelled "PRUEBA" for the disk strip tests;
# with --remove, takes the link away again. ctest runs it, alone, inside the
# Wine prefix and display that ./build.sh test prepares.
set -eu
: "${WINEPREFIX:?run the Windows tests through ./build.sh test}"
link=$WINEPREFIX/dosdevices/t:
if [ "${1:-}" = --remove ]; then
  rm -f "$link"
  exit 0
fi
folder=${1:?usage: map-test-drive.sh FOLDER | --remove}
mkdir -p "$folder"
printf 'PRUEBA\n' >"$folder/.windows-label"
ln -sfn "$folder" "$link"
# Wine's mount manager learns the drives and their labels when Wine starts:
# restart it, as ./build.sh does, with no output left attached to ctest.
wineserver -k >/dev/null 2>&1 || true
wineserver -w >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1 </dev/null
wine cmd /c exit >/dev/null 2>&1 </dev/null || true
