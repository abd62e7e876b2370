#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tessarn and runs every test: a normal build, then the same tests under the
# address and undefined-behaviour sanitizers, then a short fuzzing run of the clone file reader.
# Usage: ./test.sh            (everything)
#        TESSARN_FUZZ_SECONDS=600 ./test.sh   (fuzz longer; the time is split between the fuzzers)
#        TESSARN_TEST_DEB=1 ./test.sh          (also install and remove the Debian package, as
#                                               CI=true does; needs root)
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

echo "== layer check (includes point downwards)"
.ci/check-layers.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== build and test (release with debug info)"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" --timeout 300

# The Debian package is installed system-wide and removed again, so only in CI or on request.
if [ "${CI:-}" = true ] || [ "${TESSARN_TEST_DEB:-0}" = 1 ]; then
  echo "== build the Debian package, install it with dpkg -i, run it, remove it"
  status=0
  tests/install/deb_test.sh build || status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    exit "$status"
  fi
fi

echo "== build and test under -fsanitize=address,undefined"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESSARN_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600

if [ -x fuzz/run.sh ] && command -v clang++ >/dev/null; then
  echo "== fuzz the clone file reader and the frame driver"
  fuzz/run.sh "${TESSARN_FUZZ_SECONDS:-40}"
fi
echo "== all tests passed"
