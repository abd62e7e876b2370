#!/usr/bin/env bash
# Builds what is needed and starts Tessarn. Arguments are passed to the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tessarn-cli
# Until the main window lands, the command-line tool is the program's entry point.
exec build/tools/cli/tessarn-cli "${@:---help}"
