#!/usr/bin/env bash
# Runs the panel showcase under Wine, takes a screenshot of the display into
# SHOT, and checks the screen points the showcase names.
#   screenshot.sh SHOWCASE.exe SHOT.png
set -u
exe=$1
shot=$2
: "${DISPLAY:?run the Windows tests through ./build.sh test}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
wine "$exe" "Z:${work//\//\\}" >"$work/log" 2>&1 </dev/null &
pid=$!
for _ in $(seq 1 300); do
  [ -f "$work/ready" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -f "$work/ready" ]; then
  echo "the showcase did not come up" >&2
  cat "$work/log" >&2
  kill "$pid" 2>/dev/null
  exit 1
fi
import -window root "$shot"
touch "$work/done"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill "$pid" 2>/dev/null && { echo "the showcase did not end" >&2; exit 1; }
echo "screenshot: $(realpath "$shot")"

status=0
checked=0
while read -r x y want what; do
  got=$(convert "$shot" -format "%[hex:p{$x,$y}]" info: | cut -c1-6)
  checked=$((checked + 1))
  if [ "$got" != "$want" ]; then
    echo "at ($x, $y), $what: screen shows $got, expected $want" >&2
    status=1
  fi
done <"$work/checks.txt"
echo "$checked screen points checked"
[ "$checked" -ge 10 ] || { echo "too few points to check" >&2; status=1; }
exit $status
