#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real tessarn program on a virtual X display, as a user would, and waits for the
# X server to list a window titled "Untitled - Tessarn". Exit 77 (skipped) when Xvfb or
# xwininfo is missing.
set -u
program="$1"

for tool in xvfb-run xwininfo; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (packages xvfb, x11-utils)"
    exit 77
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tessarn-xvfb-XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
# A known radio version: start-up goes straight to the main window.
printf '[M_Property]\nM_Property_V=1\n' >"$work/Tesrna.ini"

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
program="$1"; work="$2"
# The real window system, whatever the test environment chose for widget tests.
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/run" "$program" --profile "$work/Tesrna.ini" \
  >"$work/program.log" 2>&1 &
pid=$!
found=1
for _ in $(seq 1 600); do # up to 60 s on a loaded machine
  if xwininfo -root -tree 2>/dev/null | grep -q '"Untitled - Tessarn"'; then
    found=0
    break
  fi
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "tessarn ended before its window appeared:"; cat "$work/program.log"
    break
  fi
  sleep 0.1
done
xwininfo -root -tree | grep -i tessarn
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$found"
INSIDE
chmod +x "$work/inside.sh"

timeout 120 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$work/inside.sh" "$program" "$work"
status=$?
if [ "$status" -eq 0 ]; then
  echo "PASS: the window \"Untitled - Tessarn\" appeared"
else
  echo "FAIL: no window \"Untitled - Tessarn\" (status $status)"
fi
exit "$status"
