#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What an idle main window costs: tessarn is started on a virtual X display with a file open
# (the demo image by default), left alone until start-up has settled, and then watched for a
# while without any input. Prints the CPU time it used and how often its threads woke up, per
# second, in total and for each thread, from /proc:
# - CPU: the run time of each thread in nanoseconds, the first field of
#   /proc/PID/task/TID/schedstat (finer than the clock ticks of /proc/PID/stat);
# - wake-ups: the voluntary context switches of each thread (/proc/PID/task/TID/status): a
#   thread that sleeps, is woken and goes back to sleep counts one.
#   bench/window_idle.sh [path/to/tessarn] [seconds to watch] [file.kln]
set -euo pipefail
program="${1:-build/bin/tessarn}"
seconds="${2:-10}"
document="${3:-doc/demo/demo.kln}"
settle=3 # seconds between the window being mapped and the watch
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, x11-utils)" >&2; exit 1; }
done
[ -r "$document" ] || { echo "no file to open: $document" >&2; exit 1; }
document="$(realpath "$document")"

source "$(dirname "$0")/virtual_display.sh"
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  stop_virtual_display
}
trap cleanup EXIT
start_virtual_display

# One line per thread: "TID NAME RUN_NS VOLUNTARY_SWITCHES".
threads() {
  local task tid name run switches _
  for task in /proc/"$1"/task/*; do
    tid=${task##*/}
    read -r name <"$task/comm" 2>/dev/null || continue
    read -r run _ <"$task/schedstat" 2>/dev/null || continue
    switches=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null) || continue
    echo "$tid ${name// /_} $run $switches"
  done
}

title="$(basename "$document") - Tessarn"
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" "$program" --profile "$work/Tesrna.ini" \
  "$document" >"$work/log" 2>&1 &
pid=$!
# The window is looked for by its title, ten times a second, for at most 60 s.
mapped=false
for _ in $(seq 1 600); do
  if xwininfo -name "$title" 2>/dev/null | grep -q 'Map State: IsViewable'; then
    mapped=true
    break
  fi
  [ -d "/proc/$pid" ] || break
  sleep 0.1
done
$mapped || { echo "no window \"$title\" (within 60 s):" >&2; cat "$work/log" >&2; exit 1; }

sleep "$settle"
threads "$pid" >"$work/before"
sleep "$seconds"
threads "$pid" >"$work/after"
[ -d "/proc/$pid" ] || { echo "tessarn ended early:" >&2; cat "$work/log" >&2; exit 1; }

echo "idle window with $(basename "$document") open, watched for $seconds s after $settle s to settle" \
  "($(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)):"
# Threads that started or ended during the watch count from zero.
awk -v seconds="$seconds" '
  NR == FNR { run[$1] = $3; woke[$1] = $4; next }
  {
    cpu = ($3 - run[$1]) / 1e6; wakes = $4 - woke[$1]
    total_cpu += cpu; total_wakes += wakes
    printf "  thread %-16s %8.3f ms CPU/s %7.2f wake-ups/s (%d)\n", $2, cpu / seconds,
           wakes / seconds, wakes
  }
  END {
    printf "total: %.3f ms CPU per second, %.2f wake-ups per second (%d in %d s)\n",
           total_cpu / seconds, total_wakes / seconds, total_wakes, seconds
  }' "$work/before" "$work/after"
