# Sourced by the benchmarks that run under Wine: sets `pin` to the command
# prefix that puts a program on the CPU its prefix's Wine server is moved to.
#
# Nearly all of a window's time under Wine is round trips to the Wine server.
# On a virtual machine a round trip between two CPUs can cost twenty times one
# within a CPU, and which of the two a run gets is chance. So the program and
# its prefix's server (found by its working folder, named after the prefix)
# share one CPU while the benchmark runs; the server's CPUs are given back when
# the sourcing script exits (a script that sets an EXIT trap of its own calls
# `pin_release` in it).
pin=()
pin_cpu=${BENCH_CPU:-0}
pin_server_tag="server-$(printf '%x' "$(stat -c %d "$WINEPREFIX")")-$(printf '%x' "$(stat -c %i "$WINEPREFIX")")"
pin_server=
pin_old_mask=
pin_release() {
  [ -z "$pin_server" ] || taskset -p "$pin_old_mask" "$pin_server" >/dev/null 2>&1 || true
}
for pid in $(pgrep -x 'wineserver|wineserver32|wineserver64' || true); do
  case "$(readlink "/proc/$pid/cwd" 2>/dev/null)" in */"$pin_server_tag") pin_server=$pid ;; esac
done
if [ -n "$pin_server" ] && command -v taskset >/dev/null; then
  pin_old_mask=$(taskset -p "$pin_server" | awk '{print $NF}')
  trap pin_release EXIT
  taskset -p -c "$pin_cpu" "$pin_server" >/dev/null
  pin=(taskset -c "$pin_cpu")
  echo "(the programs and the Wine server on CPU $pin_cpu)"
else
  echo "(Wine server not found: the run is not pinned to one CPU and may vary widely)"
fi
