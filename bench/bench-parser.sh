#!/usr/bin/env bash
# The menu document parser beside pugixml and tinyxml2 on generated menu
# documents of about 10 KB, 1 MB and 20 MB: throughput (MB/s, best of several
# batches) and tree memory (peak heap bytes of one parse; the growth of the
# peak resident set beside it), one process per parser and document, with the
# ratios of ours to theirs.
set -euo pipefail
BIN=$BUILD_DIR/native/bench/bench_parser
if [ ! -x "$BIN" ]; then
  echo "bench-parser: skipped, $BIN was not built (pugixml or tinyxml2 missing)"
  exit 0
fi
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
  unset speed memory
done
echo
echo "ratios of the autorun parser:"
printf '  %s\n' "${summary[@]}"
