#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every picture the user guide and README show is found where they are read: the guide's
# relative to doc/help/index.html (opened from the repository, and so beside the built and the
# installed copy, which take the folder's pictures along), README's relative to the checkout.
set -uo pipefail
root="$1"
failures=0
missing() {
    echo "FAIL $1 shows $2, which is not there"
    failures=$((failures + 1))
}

guide="$root/doc/help/index.html"
pictures=$(grep -o '<img[^>]* src="[^"]*"' "$guide" | sed 's/.* src="\([^"]*\)"/\1/')
[ -n "$pictures" ] || missing "doc/help/index.html" "no picture at all"
for picture in $pictures; do
    [ -f "$root/doc/help/$picture" ] || missing "doc/help/index.html" "$picture"
done

for picture in $(grep -o '!\[[^]]*\]([^)]*)' "$root/README.md" | sed 's/.*(\(.*\))/\1/'); do
    [ -f "$root/$picture" ] || missing "README.md" "$picture"
done

[ "$failures" -eq 0 ] || exit 1
echo "every picture is where the guide and README look for it"
