#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long tessarn takes from being started with a clone file to its main window being mapped on
# the X display, in wall time and in CPU time (the run time of all the process's threads until
# then, from /proc; less sensitive to a loaded machine than the wall time), against the floor:
# a plain Qt 6 window with the same widgets (bench/StartupFloor.cpp, built the same way),
# started in turn with the program in the same run. Runs each RUNS times (default 10) on one
# Xvfb server and prints every figure, the medians in ms and the ratio of the CPU medians
# (program / floor; the goal is at most 1.10). The window is seen through the X server, as a
# user would: xev reports the moment a window is mapped, and xwininfo confirms that it is the
# main window, titled with the file's name (the file is loaded before the window is shown).
#   bench/window_startup.sh [path/to/tessarn] [runs] [path/to/floor] [FILE.kln]
set -euo pipefail
program="${1:-build/bin/tessarn}"
runs="${2:-10}"
floor="${3:-build/bench/tessarn_startup_floor}"
file="${4:-doc/demo/demo.kln}"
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

# Waits until the window titled $1 is mapped; fails when it is not within 60 s.
wait_for_window() {
  local line
  while read -r -t 60 line <&4; do
    [[ $line == MapNotify* ]] || continue
    xwininfo -name "$1" >/dev/null 2>&1 && return 0
  done
  echo "no window \"$1\" within 60 s:" >&2
  cat "$work/log" >&2
  return 1
}

# Starts the command, waits for its window titled $1 and prints "wall_ms cpu_ms".
measure() {
  local title="$1" start end cpu pid
  shift
  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" "$@" >"$work/log" 2>&1 &
  pid=$!
  wait_for_window "$title" || exit 1
  end=$(date +%s%N)
  cpu=$(cpu_ms "$pid") || { echo "$1 ended early:" >&2; cat "$work/log" >&2; exit 1; }
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $cpu"
}

figures=()
cpu_figures=()
floor_figures=()
floor_cpu=()
title="$(basename "$file") - Tessarn"
for i in $(seq 1 "$runs"); do
  read -r ms cpu < <(measure "$title" "$program" --profile "$work/Tesrna.ini" "$file")
  read -r fms fcpu < <(measure "Startup floor" "$floor")
  figures+=("$ms"); cpu_figures+=("$cpu"); floor_figures+=("$fms"); floor_cpu+=("$fcpu")
  echo "run $i: tessarn ${ms} ms wall, ${cpu} ms CPU; floor ${fms} ms wall, ${fcpu} ms CPU"
done
median_of() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int(NR/2)+1]}'; }
echo "median wall: tessarn $(median "${figures[@]}"), floor $(median "${floor_figures[@]}"); $runs runs, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
echo "median CPU to mapped: tessarn $(median "${cpu_figures[@]}"), floor $(median "${floor_cpu[@]}")"
program_cpu=$(median_of "${cpu_figures[@]}")
floor_median=$(median_of "${floor_cpu[@]}")
awk -v p="$program_cpu" -v f="$floor_median" \
  'BEGIN { printf "ratio of CPU medians (tessarn / floor): %.2f (goal: at most 1.10)\n", p / f }'
