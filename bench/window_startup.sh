#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long tessarn takes from being started to its main window being mapped on the X display,
# in wall time and in CPU time (the run time of all the tessarn process's threads until then,
# from /proc; less sensitive to a loaded machine than the wall time). Runs the program RUNS
# times (default 10) on one Xvfb server and prints every figure and the medians in ms. The window is seen
# through the X server, as a user would: xev reports the moment a window is mapped, and
# xwininfo confirms that it is the main window.
#   bench/window_startup.sh [path/to/tessarn] [runs]
set -euo pipefail
program="${1:-build/bin/tessarn}"
runs="${2:-10}"
for tool in Xvfb xwininfo xev stdbuf; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, x11-utils)" >&2; exit 1; }
done

source "$(dirname "$0")/virtual_display.sh"
xev_pid=
cleanup() { kill $xev_pid 2>/dev/null || true; stop_virtual_display; }
trap cleanup EXIT
start_virtual_display

# CPU time of a process so far in ms: the run time of each of its threads in nanoseconds, the
# first field of /proc/PID/task/TID/schedstat (finer than the clock ticks of /proc/PID/stat).
cpu_ms() {
  local total=0 run _
  [ -d "/proc/$1/task" ] || return 1
  for task in /proc/"$1"/task/*/schedstat; do
    read -r run _ <"$task" 2>/dev/null || continue
    total=$((total + run))
  done
  echo $((total / 1000000))
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int(NR/2)+1] " ms (min " v[1] ", max " v[NR] ")"}'; }

# Every window mapped on the display, one "MapNotify event" line each, read from fd 4.
mkfifo "$work/maps"
stdbuf -oL xev -root -event substructure >"$work/maps" 2>/dev/null &
xev_pid=$!
exec 4<"$work/maps"

# Waits until the main window is mapped; fails when it is not within 60 s.
wait_for_window() {
  local line
  while read -r -t 60 line <&4; do
    [[ $line == MapNotify* ]] || continue
    xwininfo -name "Untitled - Tessarn" >/dev/null 2>&1 && return 0
  done
  echo "no window within 60 s:" >&2
  cat "$work/log" >&2
  return 1
}

figures=()
cpu_figures=()
for i in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" "$program" --profile "$work/Tesrna.ini" >"$work/log" 2>&1 &
  pid=$!
  wait_for_window || exit 1
  end=$(date +%s%N)
  cpu=$(cpu_ms "$pid") || { echo "tessarn ended early:" >&2; cat "$work/log" >&2; exit 1; }
  ms=$(((end - start) / 1000000))
  figures+=("$ms")
  cpu_figures+=("$cpu")
  echo "run $i: ${ms} ms wall, ${cpu} ms CPU"
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
done
echo "median wall: $(median "${figures[@]}"), $runs runs, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
echo "median CPU to mapped: $(median "${cpu_figures[@]}")"
