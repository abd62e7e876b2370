#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with cpack -G DEB, checks it with lintian (any error or warning
# fails; the info notes are shown), installs it on this machine with dpkg -i, runs the
# installed programs once and removes the package again with dpkg -r, checking that none of its
# files is left. Needs root. It refuses to run (exit 77) when a tessarn package or any of
# the package's files is already present, so it never replaces or removes something it did not
# install.
# Usage: tests/install/deb_test.sh [BUILD_DIR]   (default: build; the build must be complete)
set -u
build="${1:-build}"

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: dpkg -i needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' tessarn 2>/dev/null | grep -q installed; then
  echo "SKIPPED: a tessarn package is installed already; it is left alone"
  exit 77
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/tessarn-deb-XXXXXX")"
installed=0
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null
    wait "$sim_pid" 2>/dev/null
  fi
  if [ "$installed" -eq 1 ]; then
    dpkg -r tessarn >/dev/null 2>&1
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail=0
problem() {
  echo "FAIL: $*"
  fail=1
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
package="$(find "$work/out" -maxdepth 1 -name "tessarn_*.deb" | head -n 1)"
if [ -z "$package" ]; then
  cat "$work/cpack.log"
  echo "FAIL: cpack made no tessarn_*.deb"
  exit 1
fi
echo "package: $(basename "$package")"

# The distribution's own check of the package: lintian's overrides file in the package answers
# the remarks that stay by design.
if ! command -v lintian >/dev/null 2>&1; then
  echo "FAIL: lintian is missing; scripts/install-deps.sh installs it"
  exit 1
fi
lintian --display-info "$package" >"$work/lintian.log" 2>&1
status=$?
cat "$work/lintian.log"
if grep -Eq '^[EW]: ' "$work/lintian.log"; then
  problem "lintian reports errors or warnings"
elif [ "$status" -ne 0 ]; then
  problem "lintian failed (status $status)"
fi

# The dependencies come from dpkg-shlibdeps: the Qt libraries the programs link.
depends="$(dpkg-deb -f "$package" Depends)"
echo "Depends: $depends"
for library in libc6 libqt6core6 libqt6widgets6 libqt6serialport6 libqt6svg6; do
  grep -q "$library" <<<"$depends" || problem "Depends lacks $library"
done

dpkg-deb -c "$package" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' >"$work/files"
grep -qx /usr/bin/tessarn "$work/files" || problem "the package holds no /usr/bin/tessarn"
while read -r file; do
  if [ -e "$file" ]; then
    echo "SKIPPED: $file exists already; the package would replace it"
    exit 77
  fi
done <"$work/files"

if ! dpkg -i "$package" >"$work/dpkg.log" 2>&1; then
  cat "$work/dpkg.log"
  echo "FAIL: dpkg -i"
  dpkg -r tessarn >/dev/null 2>&1
  exit 1
fi
installed=1

export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
/usr/bin/tessarn-cli --version | grep -q '^tessarn-cli ' || problem "tessarn-cli --version"
/usr/bin/tessarn --version | grep -q '^tessarn ' || problem "tessarn --version"
/usr/bin/dravian-sim --version | grep -q '^dravian-sim ' || problem "dravian-sim --version"
/usr/bin/tessarn --help | grep -q '^Usage: tessarn ' || problem "tessarn --help"
MANWIDTH=80 man --warnings tessarn-cli 2>&1 >/dev/null | grep . && problem "man tessarn-cli"
for doc in README.Debian copyright changelog.Debian.gz; do
  [ -f "/usr/share/doc/tessarn/$doc" ] || problem "/usr/share/doc/tessarn/$doc is not installed"
done

# One clone command through the installed helper against the installed simulator.
/usr/bin/dravian-sim --image /usr/share/tessarn/demo/demo.kln --radio-version 1 --parent-pid $$ \
  --idle-timeout 120 --pty-file "$work/pty" >"$work/sim.log" 2>&1 &
sim_pid=$!
for _ in $(seq 1 600); do # up to 60 s on a loaded machine
  [ -s "$work/pty" ] && break
  kill -0 "$sim_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -s "$work/pty" ]; then
  /usr/bin/tessarn-cli info --port "$(head -n 1 "$work/pty")" --radio-version 1 2>&1 |
    grep -q 'Model : Dravian' || problem "tessarn-cli info against dravian-sim"
else
  problem "dravian-sim did not report its terminal"
fi
kill "$sim_pid" 2>/dev/null
wait "$sim_pid" 2>/dev/null
sim_pid=""

if ! dpkg -r tessarn >"$work/remove.log" 2>&1; then
  cat "$work/remove.log"
  problem "dpkg -r"
fi
installed=0
dpkg-query -W -f='${Status}' tessarn 2>/dev/null | grep -q ' installed' &&
  problem "the package is still installed"
while read -r file; do
  [ -e "$file" ] && problem "$file is left after dpkg -r"
done <"$work/files"

if [ "$fail" -ne 0 ]; then
  echo "package test FAILED"
  exit 1
fi
echo "package test passed: built, installed, ran and removed"
