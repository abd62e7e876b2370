#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the includes between and inside the folders of src/:
# - a folder includes only its own headers and those of the folders its row of the table below
#   allows, and every allowed folder lies below it in the order of the layers;
# - a folder split into rooms (src/ui) holds its files only in its rooms (src/ui/grid/...);
#   each room is a folder of its own here ("ui/grid"), with its row and its place in the order,
#   and is included as "ui/grid/X.h";
# - inside a folder, no two units (a unit is X.h with X.cpp) include each other, directly or
#   through others, except the loops listed as known.
# Usage: .ci/check-layers.sh [SOURCE_ROOT]   (default: the checkout's src/)
# Prints every problem as "file:line: ..." or "... include loop ..." and exits 1 if any.
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:-src}

# Bottom to top. Folders of one layer are ordered too, so that no two folders can include
# each other: image < channel < clonefile, and settings < clone < model.
# The rooms of ui in the same way: access < icons < dialogs < grid < commands < clone < frame.
layers=(base fileio image channel clonefile settings clone model csv compare print document edit session platform printrender app
        ui/access ui/icons ui/dialogs ui/grid ui/commands ui/clone ui/frame)

# Folders whose files live in rooms, one folder below them.
split=(ui)

# The folders each folder may include besides itself: what the code needs, nothing sideways.
# A new edge is a decision about the design; add it here with the change that needs it.
declare -A allowed=(
    [base]=""
    [fileio]="base"
    [image]="base"
    [channel]="base"
    [clonefile]="base fileio image"
    [settings]="base channel image"
    [clone]="base image"
    [model]="base channel clone clonefile image settings"
    [csv]="base channel fileio model"
    [compare]="base model settings"
    [print]="base model settings"
    [document]="base clonefile image model"
    [edit]="base channel model"
    [platform]="base clone"
    [session]="base clone clonefile compare document image model"
    [printrender]="base print"
    [app]="base channel clone document fileio image model platform session"
    [ui/access]=""
    [ui/icons]=""
    [ui/dialogs]="base csv edit platform print session settings ui/access ui/icons"
    [ui/grid]="base document edit model ui/dialogs ui/icons"
    [ui/commands]="base app channel clonefile compare csv document edit fileio model print printrender ui/dialogs"
    [ui/clone]="app clonefile document model platform session ui/access ui/commands ui/dialogs"
    [ui/frame]="app base clone clonefile document edit model ui/access ui/clone ui/commands ui/dialogs ui/grid ui/icons"
)

# Include loops between units of one folder that are known and still to be broken, each as
# the one edge "folder/Unit folder/Unit" that is left out of the search. None is left: the
# command classes reach the main window only through ui/commands/ICommandWindow. An entry here
# is a debt to pay; remove it with its loop.
known_loops=()

declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$i
done

problems=0
report() {
    echo "$1" >&2
    problems=$((problems + 1))
}

# The table itself: a row for every layer, and only downward edges.
for folder in "${layers[@]}"; do
    if [[ -z ${allowed[$folder]+set} ]]; then
        report ".ci/check-layers.sh: $folder has no row of allowed folders"
        continue
    fi
    for target in ${allowed[$folder]}; do
        if [[ -z ${rank[$target]+set} ]] || ((rank[$target] >= rank[$folder])); then
            report ".ci/check-layers.sh: $folder may include $target, which is not below it"
        fi
    done
done

is_split() {
    [[ " ${split[*]} " == *" $1 "* ]]
}

# Sets the variable named $2 to the folder (or room) of the path $1 below src/, as the table
# names it: "model" for model/ChannelCodec.h, "ui/grid" for ui/grid/ChannelGridModel.h; "ui"
# for a file of ui that lies in no room.
folder_of() {
    local first=${1%%/*} rest=${1#*/}
    if is_split "$first" && [[ $rest == */* ]]; then
        printf -v "$2" '%s' "$first/${rest%%/*}"
    else
        printf -v "$2" '%s' "$first"
    fi
}

for dir in "$root"/*/; do
    folder=$(basename "$dir")
    if is_split "$folder"; then
        for room_dir in "$dir"*/; do
            [[ -d $room_dir ]] || continue
            room="$folder/$(basename "$room_dir")"
            if [[ -z ${rank[$room]+set} ]]; then
                report "$root/$room: room has no layer; add it to .ci/check-layers.sh"
            fi
        done
        while IFS= read -r loose; do
            report "$loose: $folder is split into rooms; move the file into one of them"
        done < <(find "$dir" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
    elif [[ -z ${rank[$folder]+set} ]]; then
        report "$root/$folder: folder has no layer; add it to .ci/check-layers.sh"
    fi
done

may_include() { # from target
    [[ $1 == "$2" || " ${allowed[$1]} " == *" $2 "* ]]
}

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"/]+/[^"]*)"'
unit_edges=()
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    [[ $text =~ $pattern ]] || continue
    header=${BASH_REMATCH[1]}
    folder_of "$header" target
    path=${file#"$root"/}
    folder_of "$path" from
    [[ -n ${rank[$from]+set} ]] || continue # reported above
    if [[ -z ${rank[$target]+set} ]]; then
        report "$file:$line: $from includes $header, which is in no layer"
    elif ((rank[$target] > rank[$from])); then
        report "$file:$line: $from includes $header ($target is above $from)"
    elif ! may_include "$from" "$target"; then
        report "$file:$line: $from includes $header ($from may include only: ${allowed[$from]:-nothing})"
    elif [[ $target == "$from" ]]; then
        unit=${path%.*}
        used=${header%.*}
        edge="$unit $used"
        if [[ $unit != "$used" && " ${known_loops[*]/%/,} " != *" $edge,"* ]]; then
            unit_edges+=("$edge")
        fi
    fi
done < <(grep -rnE "$pattern" "$root" --include='*.h' --include='*.cpp' || true)

# tsort names the units of every loop it meets in the graph of includes between units.
loop=()
in_loop=false
while IFS= read -r message; do
    if [[ $message == *"input contains a loop:" ]]; then
        ! $in_loop || report "include loop: ${loop[*]}"
        loop=()
        in_loop=true
    elif $in_loop; then
        loop+=("${message#tsort: }")
    fi
done < <(printf '%s\n' "${unit_edges[@]}" | tsort 2>&1 >/dev/null || true)
! $in_loop || report "include loop: ${loop[*]}"

if ((problems > 0)); then
    echo "layer check: $problems problem(s); order bottom to top: ${layers[*]}" >&2
    exit 1
fi
echo "layer check: includes follow the allowed edges, no new loops (${layers[*]})"
