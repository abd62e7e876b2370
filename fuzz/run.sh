#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the clone data file reader, the clone frame driver and the CSV reader with libFuzzer
# under the address and undefined-behaviour sanitizers, for SECONDS in all (default 40), split
# evenly between the targets. Builds with clang in build-fuzz/, works on copies of the seed
# corpora (fuzz/corpus/ for the file reader, fuzz/corpus-driver/ for the driver,
# fuzz/corpus-csv/ for the CSV reader; kept in
# build-fuzz/ between runs) and exits non-zero when a crash, a failed check or a hang is found;
# the input that caused it is left in fuzz-out/<target>/.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail

seconds="${1:-40}"
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="$root/build-fuzz"
artifacts="$root/fuzz-out"

# target name, seed corpus folder, longest input
targets=(
  "clone_file_fuzzer corpus 65536"
  "driver_fuzzer corpus-driver 4096"
  "csv_reader_fuzzer corpus-csv 16384"
)
share=$(( seconds / ${#targets[@]} ))
if [ "$share" -lt 1 ]; then
  share=1
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

failed=0
for entry in "${targets[@]}"; do
  read -r target seeds max_len <<<"$entry"
  corpus="$build/$seeds"
  out="$artifacts/$target"
  log="$build/$target.log"
  mkdir -p "$corpus" "$out"
  cp -n "$here/$seeds"/* "$corpus/"

  status=0
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/$target" "$corpus" \
    -max_total_time="$share" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/" -print_final_stats=1 2>"$log" || status=$?

  echo "== $target ($share s)"
  tail -n 12 "$log"
  if [ "$status" -ne 0 ]; then
    echo "fuzz/run.sh: $target failed (exit $status); inputs in $out/, log in $log" >&2
    failed=1
  fi
done

if [ "$failed" -ne 0 ]; then
  exit 1
fi
echo "fuzz/run.sh: no failure in $seconds s"
