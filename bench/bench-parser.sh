#!/usr/bin/env bash
# The menu document parser beside pugixml and tinyxml2 on generated menu
# documents of about 10 KB, 1 MB and 20 MB: throughput (MB/s, best of several
# batches) and tree memory (peak heap bytes of one parse; the growth of the
# peak resident set beside it), one process per parser and document, with the
# ratios of ours to theirs.
set -euo pipefail
BIN=$BUILD_DIR/native/bench/bench_parser
if [ ! -x "$BIN" ]; then
  echo "bench-parser: $BIN was not built: pugixml or tinyxml2 was not found when the native" \
    "build was configured (see $BUILD_DIR/native-configure.log)" >&2
  exit 1
fi
# shellcheck source=summary.sh
source "$(dirname "$0")/summary.sh"
WORK=$BUILD_DIR/bench-parser
mkdir -p "$WORK"

printf '%-8s %-9s %10s %12s %12s\n' document parser 'MB/s' 'tree KB' 'resident KB'
summary=()
for size in 10K:10240 1M:1048576 20M:20971520; do
  label=${size%%:*}
  file=$WORK/menu-$label.xml
  "$BIN" generate "${size#*:}" "$file"
  declare -A speed=() memory=()
  for parser in autorun pugixml tinyxml2; do
    read -r mbps kb rss < <("$BIN" measure "$parser" "$file")
    speed[$parser]=$mbps
    memory[$parser]=$kb
    printf '%-8s %-9s %10s %12s %12s\n' "$label" "$parser" "$mbps" "$kb" "$rss"
  done
  summary+=("$(awk -v l="$label" -v a="${speed[autorun]}" -v p="${speed[pugixml]}" \
      -v t="${speed[tinyxml2]}" -v am="${memory[autorun]}" -v tm="${memory[tinyxml2]}" 'BEGIN {
    printf "%-4s speed/tinyxml2 %.2f (target >= 1), speed/pugixml %.2f (target >= 0.5), tree memory/tinyxml2 %.2f (target <= 1)",
      l, a / t, a / p, am / tm }')")
  summarise "parser $label: speed / tinyxml2" \
    "$(awk -v a="${speed[autorun]}" -v t="${speed[tinyxml2]}" 'BEGIN { print a / t }')" '>=' 1
  summarise "parser $label: speed / pugixml" \
    "$(awk -v a="${speed[autorun]}" -v p="${speed[pugixml]}" 'BEGIN { print a / p }')" '>=' 0.5
  summarise "parser $label: tree memory / tinyxml2" \
    "$(awk -v a="${memory[autorun]}" -v t="${memory[tinyxml2]}" 'BEGIN { print a / t }')" '<=' 1
  unset speed memory
done
echo
echo "ratios of the autorun parser:"
printf '  %s\n' "${summary[@]}"
