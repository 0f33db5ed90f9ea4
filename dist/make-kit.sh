#!/usr/bin/env bash
# Lays out the kit a Windows author downloads and zips it:
#
#   make-kit.sh WIN_BUILD NATIVE_BUILD OUT_DIR
#
# OUT_DIR/Fablino-VERSION.zip holds one folder, Fablino-VERSION (also left in
# OUT_DIR): the launcher as AutoRun.exe, the creator as Fablino.exe and the
# checker as autorun-check.exe, as WIN_BUILD holds them; the demo medium as
# ejemplo\, with the launcher and an AutoRun.inf that the creator's writer
# (NATIVE_BUILD's example-inf) makes, checked by NATIVE_BUILD's
# autorun-check; LEAME.txt; and SHA256SUMS.txt, the sums of all the others.
# VERSION is the first line of the tree's VERSION file.
#
# SOURCE_DATE_EPOCH, the moment the kit stands for (build.sh gives the
# commit's), is the only date in it: in the example's AutoRun.inf and on
# every entry of the zip. The same programs and sources give the same zip.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: $0 WIN_BUILD NATIVE_BUILD OUT_DIR" >&2
  exit 2
fi
: "${SOURCE_DATE_EPOCH:?the moment the kit stands for, in seconds since 1970}"
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
WIN=$1
NATIVE=$2
OUT=$3

VERSION=$(head -n1 "$ROOT/VERSION")
NAME=Fablino-$VERSION
KIT=$OUT/$NAME
LABEL='Disco de demostración'

# Windows text: CR LF line ends and the ANSI code page, Windows-1252; iconv
# fails on a character that it lacks.
windows_text() { sed 's/$/\r/' | iconv -f UTF-8 -t WINDOWS-1252; }

rm -rf "$KIT" "$OUT/$NAME.zip"
mkdir -p "$KIT"
cp "$WIN/launcher/autorun.exe" "$KIT/AutoRun.exe"
cp "$WIN/creator/Fablino.exe" "$KIT/Fablino.exe"
cp "$WIN/tools/autorun-check.exe" "$KIT/autorun-check.exe"

"$ROOT/demo/make-medium.sh" "$KIT/ejemplo"
cp "$KIT/AutoRun.exe" "$KIT/ejemplo/AutoRun.exe"
# Named in the first line as the creator names itself there: by the file
# description of its version resource.
description=$(sed -n 's/^ *VALUE "FileDescription", "\(.*\)"$/\1/p' "$ROOT/resources/creator.rc")
[ -n "$description" ] || { echo "no FileDescription in resources/creator.rc" >&2; exit 1; }
# The date as Windows's general date form writes it in Spain.
date=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%d/%m/%Y %-H:%M:%S')
"$NATIVE/dist/example-inf" "$description" "$VERSION" "$date" "$LABEL" AutoRun.exe AutoRun.exe,0 \
  >"$KIT/ejemplo/AutoRun.inf"
if ! "$NATIVE/tools/autorun-check" "$KIT/ejemplo" >"$OUT/ejemplo-check.txt"; then
  cat "$OUT/ejemplo-check.txt" >&2
  echo "autorun-check finds problems in the example medium" >&2
  exit 1
fi

sed "s/@VERSION@/$VERSION/g" "$HERE/LEAME.txt" | windows_text >"$KIT/LEAME.txt"

(cd "$KIT" && find . -type f ! -name SHA256SUMS.txt | sed 's|^\./||' | LC_ALL=C sort |
  xargs -d '\n' sha256sum) | windows_text >"$KIT/SHA256SUMS.txt"

python3 "$HERE/zip-folder.py" "$KIT" "$OUT/$NAME.zip" "$SOURCE_DATE_EPOCH"
echo "$OUT/$NAME.zip"
