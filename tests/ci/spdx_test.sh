#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/add-spdx.sh on a small tree with one file of each kind: the licence line lands
# at the top (after a "#!" line) in the file's own comment form, a second run changes nothing,
# --check passes then and names a file added without the line. Finally --check on the checkout.
set -uo pipefail
script="$1/scripts/add-spdx.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}
line="SPDX-License-Identifier: GPL-3.0-or-later"

tree="$work/tree"
mkdir -p "$tree/src/a" "$tree/build/x" "$tree/doc"
printf '#pragma once\nint f();\n' >"$tree/src/a/A.h"
printf '#include "a/A.h"\n' >"$tree/src/a/A.cpp"
printf 'add_library(a A.cpp)\n' >"$tree/src/a/CMakeLists.txt"
printf 'set(X 1)\n' >"$tree/src/a/rules.cmake"
printf '#!/usr/bin/env bash\necho hi\n' >"$tree/src/run.sh"
printf '#!/usr/bin/env python3\nprint(1)\n' >"$tree/src/gen.py"
printf '#!/bin/sh\nexit 0\n' >"$tree/src/tool"
printf '<p>guide</p>\n' >"$tree/doc/index.html"
printf 'int g();\n' >"$tree/build/x/Generated.h"

# file | expected first lines (\n between them)
cases=(
    "src/a/A.h|// $line\n#pragma once\nint f();"
    "src/a/A.cpp|// $line\n#include \"a/A.h\""
    "src/a/CMakeLists.txt|# $line\nadd_library(a A.cpp)"
    "src/a/rules.cmake|# $line\nset(X 1)"
    "src/run.sh|#!/usr/bin/env bash\n# $line\necho hi"
    "src/gen.py|#!/usr/bin/env python3\n# $line\nprint(1)"
    "src/tool|#!/bin/sh\n# $line\nexit 0"
    "doc/index.html|<p>guide</p>"
    "build/x/Generated.h|int g();"
)
"$script" --check "$tree" >/dev/null && fail "--check passes a tree without licence lines"
"$script" "$tree" || fail "the first run failed"
(cd "$tree" && find . -type f -exec md5sum {} + | sort) >"$work/after-first"
"$script" "$tree" || fail "the second run failed"
(cd "$tree" && find . -type f -exec md5sum {} + | sort) >"$work/after-second"
cmp -s "$work/after-first" "$work/after-second" || fail "the second run changed files"
for entry in "${cases[@]}"; do
    IFS='|' read -r file expected <<<"$entry"
    if [[ "$(cat "$tree/$file")" != "$(printf '%b' "$expected")" ]]; then
        fail "$file holds: $(cat "$tree/$file")"
    else
        echo "ok   $file"
    fi
done
output=$("$script" --check "$tree" 2>&1) || fail "--check after the run: $output"
printf 'int h();\n' >"$tree/src/a/New.h"
output=$("$script" --check "$tree" 2>&1)
status=$?
[[ $status -eq 1 && $output == *"src/a/New.h"* && $output != *"A.h"* ]] ||
    fail "--check on a new file without the line: status $status, output: $output"

if ! output=$("$script" --check "$1" 2>&1); then
    fail "files of the checkout without the licence line (run scripts/add-spdx.sh):"
    echo "$output"
else
    echo "ok   the checkout"
fi
exit $((failures > 0))
