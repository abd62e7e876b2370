# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window benchmarks: a virtual X display of their own and a work folder holding
# a profile that knows the radio version (so that start-up goes straight to the main window,
# "$work/Tesrna.ini") and a private runtime folder ("$work/run").
# start_virtual_display sets work, xvfb (the server's process) and DISPLAY;
# stop_virtual_display ends the server and removes the folder (call it from the EXIT trap; it
# never fails, so that an errexit shell still gets to the end of the trap).

start_virtual_display() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/tessarn-bench-XXXXXX")"
  # Xvfb picks a free display number itself and writes it to the file.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" \
    >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$work/display")"
  mkdir -m 700 "$work/run"
  printf '[M_Property]\nM_Property_V=1\n' >"$work/Tesrna.ini"
}

stop_virtual_display() {
  if [ -n "${xvfb:-}" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  [ -z "${work:-}" ] || rm -rf "$work"
}
