#!/usr/bin/env bash
# Runs every executable bench/bench-*.sh in name order, then prints one short
# summary: every ratio beside its target, and every benchmark that could not
# run with the reason it gave. Ends with status 1 when one could not run.
# BUILD_DIR names the build folder (the native build exists; Wine is ready for
# those that need it).
set -uo pipefail
DIR=$(cd "$(dirname "$0")" && pwd)
export BUILD_DIR=${BUILD_DIR:-$DIR/../build}
export LC_ALL=C
export BENCH_SUMMARY=$BUILD_DIR/bench-summary.txt
: >"$BENCH_SUMMARY"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=()
for script in "$DIR"/bench-*.sh; do
  [ -x "$script" ] || continue
  name=$(basename "$script" .sh)
  echo "== $name"
  "$script" 2>"$errors"
  status=$?
  cat "$errors" >&2
  if [ "$status" != 0 ]; then
    reason=$(grep -v '^\s*$' "$errors" | tail -n1)
    failed+=("$name could not run (status $status): ${reason:-it gave no reason}")
  fi
done

echo
echo "== summary (ratios measured side by side in this run)"
cat "$BENCH_SUMMARY"
if [ "${#failed[@]}" != 0 ]; then
  printf '%s\n' "${failed[@]}"
  exit 1
fi
