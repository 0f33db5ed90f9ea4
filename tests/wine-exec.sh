#!/usr/bin/env bash
# Runs a Windows test program under Wine, in the prefix and display that
# ./build.sh test prepares (WINEPREFIX, DISPLAY).
if [ -z "${WINEPREFIX:-}" ] || [ -z "${DISPLAY:-}" ]; then
  echo "wine-exec: WINEPREFIX and DISPLAY are not set; run the Windows tests through ./build.sh test" >&2
  exit 2
fi
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
