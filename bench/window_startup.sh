#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long tessarn takes from being started to its main window being on the X display, in wall
# time and in CPU time (user + system of the tessarn process until then, from /proc; less
# sensitive to a loaded machine than the wall time). Runs the program RUNS times (default 10) on
# one Xvfb server and prints every figure and the medians in milliseconds. The window is seen
# through the X server (xwininfo), as a user would.
#   bench/window_startup.sh [path/to/tessarn] [runs]
set -euo pipefail
program="${1:-build/bin/tessarn}"
runs="${2:-10}"
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null || { echo "needs $tool (packages xvfb, x11-utils)" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tessarn-bench-XXXXXX")"
# Xvfb picks a free display number itself and writes it to the file.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
mkdir -m 700 "$work/run"
printf '[M_Property]\nM_Property_V=1\n' >"$work/Tesrna.ini"

# CPU time of a process so far in ms: fields 14 and 15 (utime, stime) of /proc/PID/stat, in
# clock ticks. The fields are counted after the ")" that ends the program name.
cpu_ms() {
  local stat fields
  stat=$(cat "/proc/$1/stat") || return 1
  read -r -a fields <<<"${stat##*) }"
  echo $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[int(NR/2)+1] " ms (min " v[1] ", max " v[NR] ")"}'; }

figures=()
cpu_figures=()
for i in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" "$program" --profile "$work/Tesrna.ini" >"$work/log" 2>&1 &
  pid=$!
  until xwininfo -root -tree 2>/dev/null | grep -q '"Untitled - Tessarn"'; do
    kill -0 "$pid" 2>/dev/null || { echo "tessarn ended early:" >&2; cat "$work/log" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  cpu=$(cpu_ms "$pid")
  ms=$(((end - start) / 1000000))
  figures+=("$ms")
  cpu_figures+=("$cpu")
  echo "run $i: ${ms} ms wall, ${cpu} ms CPU"
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
done
echo "median wall: $(median "${figures[@]}"), $runs runs, $(nproc) cores, load $(cut -d' ' -f1 /proc/loadavg)"
echo "median CPU to mapped: $(median "${cpu_figures[@]}")"
