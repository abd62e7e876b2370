#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR under the prefix /usr, as the Debian package does,
# and checks what a desktop expects: the file list, the menu entry, the metainfo, the file type,
# the manual pages, and the installed programs started from that tree (tessarn-cli reaching its
# clone helper in libexec and talking to the installed dravian-sim; the window opening a file
# under Xvfb when xvfb-run is present).
# Usage: install_test.sh BUILD_DIR VERSION
set -u
build="$1"
version="$2"

fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

for tool in cmake desktop-file-validate appstreamcli man update-mime-database gio; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is missing; scripts/install-deps.sh installs it"
    exit 1
  fi
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tessarn-install-XXXXXX")"
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null
    wait "$sim_pid" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
root="$work/root"
usr="$root/usr"

if ! DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi

# Every file, and nothing else: a missing page or a stray file (a profile written beside the
# programs, a build leftover) shows here.
expected_files() {
  cat <<'LIST'
usr/bin/dravian-sim
usr/bin/tessarn
usr/bin/tessarn-cli
usr/libexec/tessarn/tessarn-cli-clone
usr/share/applications/org.tessarn.tessarn.desktop
usr/share/doc/tessarn/README.Debian
usr/share/doc/tessarn/changelog.Debian.gz
usr/share/doc/tessarn/copyright
usr/share/icons/hicolor/128x128/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/16x16/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/22x22/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/24x24/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/256x256/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/32x32/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/48x48/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/64x64/apps/org.tessarn.tessarn.png
usr/share/icons/hicolor/scalable/apps/org.tessarn.tessarn.svg
usr/share/lintian/overrides/tessarn
usr/share/man/man1/dravian-sim.1.gz
usr/share/man/man1/tessarn-cli.1.gz
usr/share/man/man1/tessarn.1.gz
usr/share/metainfo/org.tessarn.tessarn.metainfo.xml
usr/share/mime/packages/org.tessarn.tessarn.xml
usr/share/tessarn/demo/demo.kln
usr/share/tessarn/help/compare.png
usr/share/tessarn/help/edit-dialog.png
usr/share/tessarn/help/index.html
usr/share/tessarn/help/prewrite.png
usr/share/tessarn/help/print-page.png
usr/share/tessarn/help/progress.png
usr/share/tessarn/help/screenshot.png
usr/share/tessarn/help/setting.png
LIST
}
check_file_list() {
  if ! diff <(expected_files) <(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort) \
    >"$work/files.diff"; then
    problem "installed files differ from the expected list ($1; < expected, > installed):"
    cat "$work/files.diff"
  fi
}
check_file_list "after cmake --install"

for program in bin/tessarn bin/tessarn-cli bin/dravian-sim libexec/tessarn/tessarn-cli-clone; do
  [ -x "$usr/$program" ] || problem "$program is not executable"
done

# The menu entry and the metainfo as the desktop's own validators see them: any remark fails,
# the hints of desktop-file-validate and the pedantic and info notes of appstreamcli included.
desktop="$usr/share/applications/org.tessarn.tessarn.desktop"
if ! desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 || [ -s "$work/desktop.log" ]; then
  problem "desktop-file-validate:"
  cat "$work/desktop.log"
fi
grep -qx 'Exec=tessarn %f' "$desktop" || problem "the menu entry does not pass a file to tessarn"
grep -qx 'Icon=org.tessarn.tessarn' "$desktop" || problem "the menu entry names another icon"

metainfo="$usr/share/metainfo/org.tessarn.tessarn.metainfo.xml"
if ! appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  grep -Eq '^[EWIP]: ' "$work/appstream.log"; then
  problem "appstreamcli validate --pedantic:"
  cat "$work/appstream.log"
fi
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  problem "the metainfo names no project licence"

# The file type: the MIME database built from the installed entry knows the name pattern and
# the header line of a clone file.
cp -r "$usr/share/mime" "$work/mime"
if ! XDG_DATA_DIRS="$work" update-mime-database "$work/mime" >"$work/mime.log" 2>&1 ||
  [ -s "$work/mime.log" ]; then
  problem "update-mime-database:"
  cat "$work/mime.log"
fi
grep -q 'application/x-dravian-clone:\*\.kln' "$work/mime/globs2" 2>/dev/null ||
  problem "the MIME database has no *.kln pattern"
grep -aq 'application/x-dravian-clone' "$work/mime/magic" 2>/dev/null ||
  problem "the MIME database has no header match for clone files"
# What a file manager sees: a clone file by its header or its name, and nothing else.
cp "$usr/share/tessarn/demo/demo.kln" "$work/renamed.dat"
printf 'notes\r\n' >"$work/notes.kln"
printf 'notes\r\n' >"$work/notes.dat"
for case in "renamed.dat yes" "notes.kln yes" "notes.dat no"; do
  read -r name clone <<<"$case"
  type="$(XDG_DATA_DIRS="$work" XDG_DATA_HOME="$work/no-user-data" \
    gio info -a standard::content-type "$work/$name" 2>&1 | sed -n 's/.*content-type: //p')"
  if [ "$clone" = yes ] && [ "$type" != application/x-dravian-clone ]; then
    problem "$name is seen as '$type', not as a clone file"
  elif [ "$clone" = no ] && [ "$type" = application/x-dravian-clone ]; then
    problem "$name is seen as a clone file"
  fi
done
grep -qx 'MimeType=application/x-dravian-clone;' "$desktop" ||
  problem "the menu entry does not open clone files"

for page in tessarn tessarn-cli dravian-sim; do
  file="$usr/share/man/man1/$page.1.gz"
  if ! MANWIDTH=80 man --warnings -l "$file" >"$work/man.txt" 2>"$work/man.log" ||
    [ -s "$work/man.log" ]; then
    problem "man --warnings $page.1:"
    cat "$work/man.log"
  fi
  grep -q "Tessarn $version" "$work/man.txt" || problem "$page.1 does not carry version $version"
  # Each example's caption ("Club channels: …") is a paragraph of its own: no text line follows
  # an example's (indented further) without a blank line between.
  if ! awk '/^EXAMPLES/ { inside = 1; next } /^[^ ]/ { inside = 0 }
            inside && /^       [^ ]/ && previous ~ /^        / { bad = 1; print }
            { previous = $0 } END { exit bad }' "$work/man.txt"; then
    problem "$page.1: an example's caption runs into the text before it"
  fi
done

# The installed programs, with a home and configuration folder of their own.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
expect_output() { # expect_output WHAT PATTERN COMMAND...
  local what="$1" pattern="$2"
  shift 2
  local output
  if ! output="$("$@" 2>&1)"; then
    problem "$what failed: $output"
  elif ! grep -q -- "$pattern" <<<"$output"; then
    problem "$what printed: $output"
  fi
}
expect_output "tessarn-cli --version" "^tessarn-cli $version\$" "$usr/bin/tessarn-cli" --version
expect_output "tessarn --version" "^tessarn $version\$" "$usr/bin/tessarn" --version
expect_output "dravian-sim --version" "^dravian-sim $version\$" "$usr/bin/dravian-sim" --version
expect_output "tessarn --help" "^Usage: tessarn " "$usr/bin/tessarn" --help
expect_output "tessarn-cli new" "" "$usr/bin/tessarn-cli" new -o "$work/new.kln" --radio-version 1
expect_output "tessarn-cli dump" "" "$usr/bin/tessarn-cli" dump "$usr/share/tessarn/demo/demo.kln" \
  --radio-version 1

# A clone command runs the helper in libexec; the setup stores the profile in the user's
# configuration folder, never beside the installed programs.
"$usr/bin/dravian-sim" --image "$usr/share/tessarn/demo/demo.kln" --radio-version 1 \
  --parent-pid $$ --idle-timeout 120 --pty-file "$work/pty" >"$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 1 600); do # up to 60 s on a loaded machine
  [ -s "$work/pty" ] && break
  kill -0 "$sim_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$work/pty" ]; then
  problem "the installed dravian-sim did not report its terminal:"
  cat "$work/sim.log"
else
  port="$(head -n 1 "$work/pty")"
  expect_output "tessarn-cli setup" "" "$usr/bin/tessarn-cli" setup --port "$port"
  [ -f "$XDG_CONFIG_HOME/Tessarn/Tesrna.ini" ] ||
    problem "tessarn-cli setup did not store the profile in \$XDG_CONFIG_HOME/Tessarn"
  expect_output "tessarn-cli info" "Model : Dravian" "$usr/bin/tessarn-cli" info --port "$port"
fi

# The installed window opens a file named on its command line, as a double click does; it
# knows the radio version from the profile tessarn-cli setup stored, so no setup dialog comes.
if command -v xvfb-run >/dev/null 2>&1 && command -v xwininfo >/dev/null 2>&1; then
  cat >"$work/window.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
program="$1"; file="$2"; log="$3"
QT_QPA_PLATFORM=xcb "$program" "$file" >"$log" 2>&1 &
pid=$!
found=1
for _ in $(seq 1 600); do # up to 60 s on a loaded machine
  if xwininfo -root -tree 2>/dev/null | grep -q '"demo.kln - Tessarn"'; then
    found=0
    break
  fi
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -TERM "$pid" 2>/dev/null
for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
exit "$found"
INSIDE
  chmod +x "$work/window.sh"
  if ! timeout 120 xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$work/window.sh" \
    "$usr/bin/tessarn" "$usr/share/tessarn/demo/demo.kln" "$work/window.log"; then
    problem "the installed tessarn showed no window \"demo.kln - Tessarn\":"
    cat "$work/window.log"
  fi
else
  echo "note: xvfb-run or xwininfo is missing; the installed window was not started"
fi
check_file_list "after running the installed programs"

if [ "$fail" -ne 0 ]; then
  echo "install test FAILED"
  exit 1
fi
echo "install test passed"
