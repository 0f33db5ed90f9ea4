#!/usr/bin/env bash
# dist/make-kit.sh with stand-ins for the three Windows programs: the zip holds
# them byte for byte, the example medium passes autorun-check, LEAME.txt is
# Windows text, the sums hold, and a second run in another time zone and
# with another umask gives the same zip.
#
#   kit_test.sh SOURCE_TREE NATIVE_BUILD WORK_DIR
set -euo pipefail
TREE=$1
NATIVE=$2
WORK=$3
rm -rf "$WORK"
mkdir -p "$WORK/win/launcher" "$WORK/win/creator" "$WORK/win/tools"

failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

printf 'MZ launcher\0\r\n' >"$WORK/win/launcher/autorun.exe"
printf 'MZ creator\0\r\n' >"$WORK/win/creator/Fablino.exe"
printf 'MZ checker\0\r\n' >"$WORK/win/tools/autorun-check.exe"

VERSION=$(head -n1 "$TREE/VERSION")
NAME=Fablino-$VERSION
export SOURCE_DATE_EPOCH=1700000000  # 2023-11-14 22:13:20 UTC

zip=$("$TREE/dist/make-kit.sh" "$WORK/win" "$NATIVE" "$WORK/one")
[ "$zip" = "$WORK/one/$NAME.zip" ] || fail "the zip is $zip, not $WORK/one/$NAME.zip"
(umask 077 && TZ=Pacific/Kiritimati "$TREE/dist/make-kit.sh" "$WORK/win" "$NATIVE" "$WORK/two" >/dev/null)
cmp "$WORK/one/$NAME.zip" "$WORK/two/$NAME.zip" || fail "two runs give different zips"

# The entries: their names in order, one moment, the archive attribute, no
# extra field.
python3 - "$zip" "$NAME" <<'PY' || fail "the zip's entries"
import sys, zipfile
zip_path, name = sys.argv[1:]
entries = zipfile.ZipFile(zip_path).infolist()
names = [e.filename for e in entries]
assert names == sorted(names), names
top = [n[len(name) + 1:] for n in names if n.count("/") == 1]
assert top == ["AutoRun.exe", "Fablino.exe", "LEAME.txt", "SHA256SUMS.txt", "autorun-check.exe"], top
assert all(n.startswith(name + "/") for n in names), names
for e in entries:
    assert e.date_time == (2023, 11, 14, 22, 13, 20), (e.filename, e.date_time)
    assert e.external_attr == 0x20 and e.create_system == 0, e.filename
    assert e.extra == b"", e.filename
    assert e.compress_type == zipfile.ZIP_DEFLATED, e.filename
PY

python3 -m zipfile -e "$zip" "$WORK/unzipped"
kit=$WORK/unzipped/$NAME
cmp "$kit/AutoRun.exe" "$WORK/win/launcher/autorun.exe" || fail "AutoRun.exe is not the launcher"
cmp "$kit/ejemplo/AutoRun.exe" "$WORK/win/launcher/autorun.exe" || fail "the example's AutoRun.exe"
cmp "$kit/Fablino.exe" "$WORK/win/creator/Fablino.exe" || fail "Fablino.exe is not the creator"
cmp "$kit/autorun-check.exe" "$WORK/win/tools/autorun-check.exe" || fail "autorun-check.exe"

"$NATIVE/tools/autorun-check" "$kit/ejemplo" >"$WORK/ejemplo-check.txt" ||
  fail "autorun-check on the example medium (see $WORK/ejemplo-check.txt)"

# Windows text: every line ends in CR LF, letters outside ASCII in
# Windows-1252 (not UTF-8), the version filled in.
windows_text() {  # file, a text it holds in UTF-8
  if LC_ALL=C grep -q -v $'\r$' "$1"; then fail "$1 has a line not ended by CR LF"; fi
  if iconv -f UTF-8 -t UTF-8 "$1" >/dev/null 2>&1; then fail "$1 is not in Windows-1252"; fi
  LC_ALL=C grep -q -F "$(printf '%s' "$2" | iconv -f UTF-8 -t WINDOWS-1252)" "$1" ||
    fail "$1 lacks \"$2\""
}
windows_text "$kit/LEAME.txt" "Menú de Inicio y Fablino $VERSION"
if grep -q '@VERSION@' "$kit/LEAME.txt"; then fail "LEAME.txt keeps @VERSION@"; fi
windows_text "$kit/ejemplo/AutoRun.inf" "Fablino, creador de menús de AutoRun $VERSION"
expected_inf=$(printf '%s\r\n' '; AutoRun Generado con : Fablino, creador de menús de AutoRun '"$VERSION" \
  '; Fecha de creación    : 14/11/2023 22:13:20' '' '[AutoRun]' 'Label=Disco de demostración' \
  'Open=AutoRun.exe' 'Icon=AutoRun.exe,0' '' | iconv -f UTF-8 -t WINDOWS-1252 | od -An -tx1)
[ "$(od -An -tx1 "$kit/ejemplo/AutoRun.inf")" = "$expected_inf" ] ||
  fail "the example's AutoRun.inf: $(od -c "$kit/ejemplo/AutoRun.inf")"

# One sum for every other file, and each holds.
(cd "$kit" && sha256sum --quiet -c SHA256SUMS.txt) || fail "SHA256SUMS.txt does not hold"
listed=$(tr -d '\r' <"$kit/SHA256SUMS.txt" | sed 's/^[0-9a-f]\{64\}  //' | LC_ALL=C sort)
present=$(cd "$kit" && find . -type f ! -name SHA256SUMS.txt | sed 's|^\./||' | LC_ALL=C sort)
[ "$listed" = "$present" ] || fail "SHA256SUMS.txt lists $listed, the kit holds $present"

if [ "$failures" -ne 0 ]; then
  echo "$failures failures" >&2
  exit 1
fi
echo "the kit is as it should be"
