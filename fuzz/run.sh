#!/usr/bin/env bash
# Fuzzes the clone data file reader for SECONDS (default 20) with libFuzzer under the address
# and undefined-behaviour sanitizers. Builds with clang in build-fuzz/, works on a copy of the
# seed corpus fuzz/corpus/ (kept in build-fuzz/corpus between runs) and exits non-zero when
# a crash, a failed check or a hang is found; the input that caused it is left in fuzz-out/.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail

seconds="${1:-20}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"
artifacts="$root/fuzz-out"

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

mkdir -p "$build/corpus" "$artifacts"
cp -n "$here"/corpus/* "$build/corpus/"

status=0
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$build/clone_file_fuzzer" "$build/corpus" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$artifacts/" -print_final_stats=1 2>"$build/fuzz.log" || status=$?

tail -n 12 "$build/fuzz.log"
if [ "$status" -ne 0 ]; then
  echo "fuzz/run.sh: the fuzzer failed (exit $status); inputs in $artifacts/, log in $build/fuzz.log" >&2
  exit 1
fi
echo "fuzz/run.sh: no failure in $seconds s"
