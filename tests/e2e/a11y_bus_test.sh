#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on the real accessibility bus: a virtual X display, a private D-Bus session
# with the accessibility bus of at-spi2-core, and a11y_bus_walk.py programming one channel of a
# fresh file by keyboard while it reads what a screen reader is given, then reading the simulated
# radio (dravian-sim on a pseudo-terminal) and importing a CSV file, whose outcomes must be
# announced. Fails with the reason when a piece is missing; every wait is bounded.
# Usage: a11y_bus_test.sh TESSARN TESSARN-CLI DRAVIAN-SIM [TRANSCRIPT]
set -u
program="$1"; cli="$2"; sim="$3"; transcript="${4:-}"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3 # the system's, which has the bus bindings

missing=()
for tool in xvfb-run xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher "$python"; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
"$python" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
  2>/dev/null || missing+=("python3-pyatspi")
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing ${missing[*]} (packages xvfb, xdotool, dbus, at-spi2-core, python3-pyatspi;" \
    "scripts/install-deps.sh installs them)"
  exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tessarn-a11y-XXXXXX")"
sim_pid=
cleanup() {
  if [ -n "$sim_pid" ]; then kill -TERM "$sim_pid" 2>/dev/null; wait "$sim_pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run"
printf '[M_Property]\nM_Property_V=1\n' >"$work/Tesrna.ini"
"$cli" new -o "$work/fresh.kln" --radio-version 1 >/dev/null || { echo "FAIL: tessarn-cli new"; exit 1; }
printf 'Location,Name,Frequency\r\n40,HILL,145.6\r\n' >"$work/club.csv"
"$sim" --radio-version 1 --pty-file "$work/pty" --parent-pid $$ >"$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 1 100); do [ -s "$work/pty" ] && break; sleep 0.05; done
[ -s "$work/pty" ] || { echo "FAIL: the simulated radio did not start"; cat "$work/sim.log"; exit 1; }

export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0 QT_ACCESSIBILITY=1
status=0
timeout -k 10 240 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" \
  dbus-run-session -- "$python" "$here/a11y_bus_walk.py" "$program" "$work/fresh.kln" \
  "$work/Tesrna.ini" "$(cat "$work/pty")" "$work/club.csv" >"$work/transcript.txt" 2>"$work/errors.txt" || status=$?
cat "$work/transcript.txt"
if [ "$status" -ne 0 ]; then
  echo "FAIL: the walk over the accessibility bus ended with status $status"
  grep -v '^$' "$work/errors.txt" | tail -20
fi
[ -n "$transcript" ] && cp "$work/transcript.txt" "$transcript"
exit "$status"
