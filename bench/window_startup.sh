#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long tessarn takes from being started to its main window being on the X display.
# Runs the program RUNS times (default 10) on one Xvfb server and prints every figure and the
# median in milliseconds. The window is seen through the X server (xwininfo), as a user would.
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

figures=()
for i in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" "$program" --profile "$work/Tesrna.ini" >"$work/log" 2>&1 &
  pid=$!
  until xwininfo -root -tree 2>/dev/null | grep -q '"Untitled - Tessarn"'; do
    kill -0 "$pid" 2>/dev/null || { echo "tessarn ended early:" >&2; cat "$work/log" >&2; exit 1; }
    sleep 0.002
  done
  end=$(date +%s%N)
  ms=$(((end - start) / 1000000))
  figures+=("$ms")
  echo "run $i: ${ms} ms"
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${figures[@]}" | sort -n))
echo "median: ${sorted[$((runs / 2))]} ms (min ${sorted[0]}, max ${sorted[$((runs - 1))]}, $runs runs, $(nproc) cores)"
