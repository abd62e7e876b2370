#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs .ci/check-layers.sh on small source trees with a few planted includes each and compares
# its exit status and report with the expected result; then on the checkout's own src/.
set -uo pipefail
checker="$1/.ci/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# name | expected status | text the report must contain | file=include line, ... (";" apart)
cases=(
    "downward include|0||model/A.cpp=#include \"base/Common.h\""
    "own room|0||ui/frame/A.cpp=#include \"ui/frame/frmMain.h\""
    "system header|0||base/A.h=#include <vector>"
    "upward include|1|src/base/A.h:2: base includes ui/frame/frmMain.h|base/A.h=#include \"ui/frame/frmMain.h\""
    "one step up|1|image includes channel/clsRig_Ch.h|image/A.cpp=  #  include \"channel/clsRig_Ch.h\""
    "core includes app|1|model includes app/|model/A.cpp=#include \"app/clsZazProfileIO.h\""
    "unknown folder included|1|in no layer|model/A.cpp=#include \"unplaced/Report.h\""
    "folder without a layer|1|folder has no layer|unplaced/A.cpp=#include \"base/Common.h\""
    "allowed edge below|0||compare/A.cpp=#include \"model/ListNames.h\""
    "sideways: compare includes csv|1|compare includes csv/ChannelCsvExport.h (compare may include only: base model settings)|compare/A.cpp=#include \"csv/ChannelCsvExport.h\""
    "sideways: print includes csv|1|print includes csv/ChannelCsvExport.h (print may include only: base model settings)|print/A.cpp=#include \"csv/ChannelCsvExport.h\""
    "sideways: platform includes model|1|platform includes model/clsRig_Master.h|platform/A.h=#include \"model/clsRig_Master.h\""
    "a room includes a room below|0||ui/frame/A.cpp=#include \"ui/grid/ChannelView.h\""
    "a room includes a room above|1|ui/commands includes ui/frame/MainMenus.h (ui/frame is above ui/commands)|ui/commands/A.cpp=#include \"ui/frame/MainMenus.h\""
    "sideways between rooms|1|ui/grid includes ui/access/Announcer.h (ui/grid may include only:|ui/grid/A.cpp=#include \"ui/access/Announcer.h\""
    "a room includes a folder it may not|1|ui/dialogs includes document/TessarnDocument.h|ui/dialogs/A.cpp=#include \"document/TessarnDocument.h\""
    "a lower folder includes a room|1|app includes ui/dialogs/IUserDialogs.h (ui/dialogs is above app)|app/A.cpp=#include \"ui/dialogs/IUserDialogs.h\""
    "a header of ui outside its rooms|1|in no layer|ui/frame/A.cpp=#include \"ui/frmMain.h\""
    "a file of ui outside its rooms|1|ui is split into rooms|ui/A.cpp=#include \"base/Common.h\""
    "a room without a layer|1|room has no layer|ui/attic/A.cpp=#include \"base/Common.h\""
    "units of a folder in a chain|0||edit/A.h=#include \"edit/B.h\";edit/B.cpp=#include \"edit/C.h\";edit/A.cpp=#include \"edit/C.h\""
    "two units include each other|1|include loop: ui/grid/A ui/grid/B|ui/grid/A.h=#include \"ui/grid/B.h\";ui/grid/B.cpp=#include \"ui/grid/A.h\""
    "loop through three units|1|include loop:|edit/A.h=#include \"edit/B.h\";edit/B.h=#include \"edit/C.h\";edit/C.cpp=#include \"edit/A.h\""
    "the window and a part of its room|1|include loop:|ui/frame/MenuStates.cpp=#include \"ui/frame/frmMain.h\";ui/frame/frmMain.cpp=#include \"ui/frame/MenuStates.h\""
)

for entry in "${cases[@]}"; do
    IFS='|' read -r name expected text files <<<"$entry"
    tree="$work/$RANDOM$RANDOM/src"
    mkdir -p "$tree/base"
    IFS=';' read -r -a plants <<<"$files"
    for plant in "${plants[@]}"; do
        file=${plant%%=*}
        mkdir -p "$tree/$(dirname "$file")"
        printf '#pragma once\n%s\n' "${plant#*=}" >>"$tree/$file"
    done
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
