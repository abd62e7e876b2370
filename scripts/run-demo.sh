#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The demo (./run.sh --demo): a simulated radio, dravian-sim, on a pseudo-terminal serving the
# demo image doc/demo/demo.kln, and Tessarn opened on that port with a profile of its own in a
# temporary folder (the user's settings stay untouched). The program starts with its initial
# setup dialog: OK learns the radio's version, then Clone > Read brings the demo channels in.
# The simulator stops when the program exits. Arguments are passed to the program.
# Uses the build folder configured by run.sh ("build"; TESSARN_BUILD_DIR names another).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${TESSARN_BUILD_DIR:-build}

cmake --build "$build" -j "$(nproc)" --target tessarn dravian-sim >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tessarn-demo.XXXXXX")
sim_pid=""
stop_sim() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill -TERM "$sim_pid" 2>/dev/null || true
    for _ in $(seq 1 50); do
      kill -0 "$sim_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$sim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop_sim EXIT
trap 'exit 130' INT TERM

# 38400 baud: a whole clone takes seconds instead of half a minute, paced like a real wire.
"$build"/bin/dravian-sim --image doc/demo/demo.kln --radio-version 1 --comment "DEMO RADIO" \
  --pace 38400 --pty-file "$work/pty" --parent-pid $$ >"$work/sim.log" 2>&1 &
sim_pid=$!

for _ in $(seq 1 100); do
  [ -s "$work/pty" ] && break
  if ! kill -0 "$sim_pid" 2>/dev/null; then
    echo "run-demo: the simulated radio did not start:" >&2
    cat "$work/sim.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ ! -s "$work/pty" ]; then
  echo "run-demo: the simulated radio did not report its port" >&2
  exit 1
fi
pty=$(cat "$work/pty")
echo "Demo radio on $pty (COM 1)."

status=0
"$build"/bin/tessarn --profile "$work/Tesrna.ini" --port "$pty" "$@" || status=$?
exit "$status"
