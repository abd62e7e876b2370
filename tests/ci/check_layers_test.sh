#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs .ci/check-layers.sh on small source trees with one include each and compares its exit
# status and the file it names with the expected result; then on the checkout's own src/.
set -uo pipefail
checker="$1/.ci/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# name | file | include line | expected status | text the report must contain
cases=(
    "downward include|model/A.cpp|#include \"base/Common.h\"|0|"
    "own folder|ui/A.cpp|#include \"ui/frmMain.h\"|0|"
    "system header|base/A.h|#include <vector>|0|"
    "upward include|base/A.h|#include \"ui/frmMain.h\"|1|src/base/A.h:2: base includes ui/frmMain.h"
    "one step up|image/A.cpp|  #  include \"channel/clsRig_Ch.h\"|1|image includes channel/clsRig_Ch.h"
    "core includes app|model/A.cpp|#include \"app/clsZazProfileIO.h\"|1|model includes app/"
    "unknown folder included|model/A.cpp|#include \"unplaced/Report.h\"|1|in no layer"
    "folder without a layer|unplaced/A.cpp|#include \"base/Common.h\"|1|folder has no layer"
)

for entry in "${cases[@]}"; do
    IFS='|' read -r name file include expected text <<<"$entry"
    tree="$work/$RANDOM$RANDOM/src"
    mkdir -p "$tree/base" "$tree/$(dirname "$file")"
    printf '#pragma once\n%s\n' "$include" >"$tree/$file"
    output=$("$checker" "$tree" 2>&1)
    status=$?
    if [[ $status -ne $expected ]]; then
        echo "FAIL $name: status $status, expected $expected; output: $output"
        failures=$((failures + 1))
    elif [[ -n $text && $output != *"$text"* ]]; then
        echo "FAIL $name: output lacks '$text': $output"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
done

if ! output=$("$checker" 2>&1); then
    echo "FAIL the checkout's src/: $output"
    failures=$((failures + 1))
else
    echo "ok   the checkout's src/"
fi
exit $((failures > 0))
