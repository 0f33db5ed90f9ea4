# Sourced by the benchmarks. `summarise` puts one ratio beside its target into
# the summary that ./build.sh bench prints at its end (the file BENCH_SUMMARY
# names; run alone, a benchmark prints the line itself).
#
#   summarise LABEL VALUE <=|>= TARGET    a ratio and the target it must meet
#   summarise LABEL VALUE                 a ratio that has no target, for reference
summarise() {
  local line
  line=$(awk -v label="$1" -v value="$2" -v op="${3:-}" -v target="${4:-}" 'BEGIN {
    if (op == "") { printf "%-52s %8.2f\n", label, value; exit }
    met = (op == "<=") ? (value + 0 <= target + 0) : (value + 0 >= target + 0)
    printf "%-52s %8.2f   target %s %-5s %s\n", label, value, op, target, met ? "met" : "MISSED" }')
  if [ -n "${BENCH_SUMMARY:-}" ]; then
    printf '%s\n' "$line" >>"$BENCH_SUMMARY"
  else
    printf 'summary: %s\n' "$line"
  fi
}
