#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that includes between the folders of src/ point downwards only: a folder may include
# its own headers and those of the folders below it, never one above it.
# Usage: .ci/check-layers.sh [SOURCE_ROOT]   (default: the checkout's src/)
# Prints every upward include as "file:line: <folder> includes <header>" and exits 1 if any.
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-src}

# Bottom to top. Folders of one layer are ordered too, so that no two folders can include
# each other: image < channel < clonefile, and settings < clone < model.
layers=(base fileio image channel clonefile settings clone model csv compare print document edit platform printrender app ui)

declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done

problems=0
report() {
    echo "$1" >&2
    problems=$((problems + 1))
}

for dir in "$root"/*/; do
    folder=$(basename "$dir")
    if [[ -z ${rank[$folder]+set} ]]; then
        report "$root/$folder: folder has no layer; add it to .ci/check-layers.sh"
    fi
done

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+)/[^"]*"'
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ $pattern ]] || continue
    target=${BASH_REMATCH[1]}
    header=${text#*\"}
    header=${header%%\"*}
    from=${file#"$root"/}
    from=${from%%/*}
    [[ -n ${rank[$from]+set} ]] || continue # reported above
    if [[ -z ${rank[$target]+set} ]]; then
        report "$file:$line: $from includes $header, which is in no layer"
    elif ((rank[$target] > rank[$from])); then
        report "$file:$line: $from includes $header ($target is above $from)"
    fi
done < <(grep -rnE "$pattern" "$root" --include='*.h' --include='*.cpp' || true)

if ((problems > 0)); then
    echo "layer check: $problems upward or unknown include(s); order bottom to top: ${layers[*]}" >&2
    exit 1
fi
echo "layer check: includes point downwards (${layers[*]})"
