#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what is needed and starts Tessarn. Arguments are passed to the program
# (tessarn --help lists them: /S, --profile FILE, --port DEVICE, --service-adjust-mode).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The window, the command-line tool and the simulated radio, all in build/bin.
cmake --build build -j "$(nproc)" --target tessarn tessarn-cli tessarn-cli-clone dravian-sim
# --demo: the program against a simulated radio serving a demo image (scripts/run-demo.sh).
if [ "${1:-}" = "--demo" ]; then
  shift
  exec scripts/run-demo.sh "$@"
fi
exec build/bin/tessarn "$@"
